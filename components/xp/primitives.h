#pragma once
// The whole drawing vocabulary of the XP painters in one include.
#include "components/xp/arrow_button.h"
#include "components/xp/blend.h"
#include "components/xp/canvas.h"
#include "components/xp/color.h"
#include "components/xp/frames.h"
#include "components/xp/glyph_caption.h"
#include "components/xp/gradient.h"
#include "components/xp/marks.h"
#include "components/xp/palette.h"
