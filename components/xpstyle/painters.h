#pragma once
// The XP painters of the controls the program's own windows show. Each one is a
// stateless function of a canvas, the rectangle it paints in and a small state
// taken from the control and its hook; it changes nothing but pixels.
#include "components/xp/canvas.h"
#include "components/xp/glyph_caption.h"

#include <QFont>
#include <QString>
#include <vector>

namespace vyr::xpstyle {

using xp::TBitmap;
using xp::TCanvas;
using xp::TColor;
using xp::TRect;

// ---- Edit frame: edit boxes, memos, list boxes, draw grids, combo boxes ----

struct TEditFrameState {
    bool SunkenEdge = false; // the control has the sunken client edge
    bool Combo = false;      // combo boxes get the frame whatever their edge
    TColor ControlColor = xp::clWindow;
};

// On the window surface, window = (0, 0, Width, Height).
void PaintEditFrame(TCanvas &canvas, const TRect &window, const TEditFrameState &state);

// ---- Status bar ----

struct TStatusBarState {
    TColor Color = xp::clBtnFace;
    int BorderWidth = 0;
    std::vector<int> PanelWidths;
    bool SimplePanel = false;
    bool SizeGrip = false;
    bool FormSizeable = false; // the bar's form can be resized by its border
};

// On the window surface, window = (0, 0, Width, Height).
void PaintStatusBar(TCanvas &canvas, const TRect &window, const TStatusBarState &state);

// ---- Glyph strips: bitmap and speed buttons ----

// The index-th of numGlyphs images that stand side by side in the strip, with the
// strip's transparent colour; empty when the strip is empty or holds no image.
TBitmap GlyphOfStrip(const TBitmap &strip, int numGlyphs, int index);

// ---- Push buttons and bitmap buttons ----

struct TButtonState {
    bool Hot = false;         // the hook's FMouseOver
    bool LButtonDown = false; // the hook's FLButtonDown
    bool Pressed = false;     // the hook's FPressed (space bar held)
    bool Focused = false;
    bool Enabled = true;
    // The button is its form's default button and the control with the focus is no
    // button of the painter's kind.
    bool DefaultFrame = false;
    TColor ParentColor = xp::clBtnFace;
    QString Caption;
    QFont Font;
    TColor FontColor = xp::clBtnText;
};

struct TBitButtonState : TButtonState {
    TBitmap Glyph; // NumGlyphs images side by side
    int NumGlyphs = 1;
    int Spacing = 4;
    xp::TGlyphLayout Layout = xp::TGlyphLayout::GlyphLeft;
};

// On the client surface, client = (0, 0, client width, client height).
void PaintPushButton(TCanvas &canvas, const TRect &client, const TButtonState &state);
void PaintBitButton(TCanvas &canvas, const TRect &client, const TBitButtonState &state);

// Which of the glyph's images a bitmap button shows: 1 disabled, 2 mouse held
// down, else 0 (only images the glyph has).
int BitButtonGlyphIndex(const TBitButtonState &state);

// ---- Flat buttons: speed buttons (and the tool bars' buttons) ----

struct TFlatButtonFace {
    QString Caption;
    TBitmap Glyph;
    xp::TGlyphLayout Layout = xp::TGlyphLayout::GlyphLeft;
    TColor Background = xp::clBtnFace; // BG: what the button stands on
    int Spacing = 4;
    bool Arrow = false;   // a drop-down arrow at the right
    bool Flat = false;
    bool Enabled = true;
    bool Down = false;    // stays down
    bool Pressed = false; // being pressed now
    bool Hot = false;
    bool Centred = true;
    QFont Font;
    TColor FontColor = xp::clBtnText;
};

// Face, border, glyph and caption, frame and corners of a flat button in r.
void DrawFlatButtonFace(TCanvas &canvas, const TRect &r, const TFlatButtonFace &face);

struct TSpeedButtonState {
    QString Caption;
    TBitmap Glyph; // NumGlyphs images side by side
    int NumGlyphs = 1;
    xp::TGlyphLayout Layout = xp::TGlyphLayout::GlyphLeft;
    TColor ParentColor = xp::clBtnFace;
    int Spacing = 4;
    bool Flat = false;
    bool Enabled = true;
    bool Down = false;
    bool Hot = false;              // the hook's FMouseOver
    bool LButtonDown = false;      // the hook's FLButtonDown
    bool Pressed = false;          // the hook's FPressed
    bool MouseButtonHeld = false;  // the left mouse button is down at this moment
    QFont Font;
    TColor FontColor = xp::clBtnText;
};

// Which of the glyph's images a speed button shows: 1 disabled, 2 mouse held down,
// 3 down, else 0 (only images the glyph has).
int SpeedButtonGlyphIndex(const TSpeedButtonState &state);

// On the client surface; the button's own painting never runs.
void PaintSpeedButton(TCanvas &canvas, const TRect &client, const TSpeedButtonState &state);

} // namespace vyr::xpstyle
