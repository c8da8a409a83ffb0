#pragma once
// The pictures of the button strip, drawn here: 26 x 26, each given as one bitmap
// holding the normal picture and the greyed one (disabled) side by side, 52 x 26.
#include <QPixmap>

namespace vyr {

enum class ButtonPicture {
    Primeiro,   // record card, curved arrow at its lower left
    Anterior,   // record card, left arrow at its lower left
    Proximo,    // record card, right arrow at its lower right
    Ultimo,     // record card, curved arrow at its lower right
    Executa,    // record card with a gear
    Sair,       // record card with a large right arrow
};

inline constexpr int GlyphSize = 26;

// The two-state bitmap: normal picture on the left half, greyed on the right.
QPixmap ButtonGlyph(ButtonPicture picture);

// One half of a two-state bitmap.
QPixmap GlyphState(const QPixmap &twoState, bool enabled);

} // namespace vyr
