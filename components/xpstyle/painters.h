#pragma once
// The XP painters of the controls the program's own windows show. Each one is a
// stateless function of a canvas, the rectangle it paints in and a small state
// taken from the control and its hook; it changes nothing but pixels.
#include "components/xp/canvas.h"
#include "components/xp/glyph_caption.h"
#include "components/xp/palette.h"

#include <QEvent>
#include <QFont>
#include <QImage>
#include <QPoint>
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


// ---- What the group box and page control painters leave alone ----

// The messages after which the group box and the page control repaint nothing of
// their own: the mouse moving, entering, leaving, and its button coming up.
bool IsMouseTrackingMessage(QEvent::Type msg);

// ---- Check boxes and radio buttons ----

struct TToggleState {
    bool LeftJustify = false; // caption on the left, box at the right edge
    bool Enabled = true;
    bool Hot = false;         // the hook's FMouseOver
    bool LButtonDown = false; // the hook's FLButtonDown
    bool Pressed = false;     // the hook's FPressed
    bool Checked = false;
    TColor Color = xp::clBtnFace; // the control's own
};

struct TCheckBoxState : TToggleState {
    bool Grayed = false; // the third state
};

using TRadioButtonState = TToggleState;

// On the client surface: the box column, the box and its mark; the caption is the
// control's own.
void PaintCheckBox(TCanvas &canvas, const TRect &client, const TCheckBoxState &state);
void PaintRadioButton(TCanvas &canvas, const TRect &client, const TRadioButtonState &state);

// The picture of the four radio buttons, read afresh from the program's resources
// (null when the resource is missing).
QImage LoadRadioButtonImage();

// The left edge of the radio button cell the state shows, within that picture.
int RadioButtonCellLeft(const TRadioButtonState &state);

// ---- Group boxes ----

struct TGroupBoxState {
    QEvent::Type Msg = QEvent::Paint; // the hook's FMsg
    QString Caption;
    QFont Font;
    TColor FontColor = xp::clWindowText;
    bool ParentFont = true; // the font comes from the parent: the caption turns blue
    TColor Color = xp::clBtnFace;
};

void PaintGroupBox(TCanvas &canvas, const TRect &client, const TGroupBoxState &state);

// ---- Tool-bar buttons ----

enum class TToolButtonStyle { Button, Check, DropDown, Separator, Divider };

// One image list of the bar: the image at each index; an empty list is no list.
using TImageList = std::vector<TBitmap>;

struct TToolButtonState {
    TToolButtonStyle Style = TToolButtonStyle::Button;
    QString Caption;
    int ImageIndex = -1;
    bool Enabled = true;
    bool Down = false;
    bool MouseInside = false;     // the mouse position lies in the client rectangle
    bool MouseButtonHeld = false; // the left mouse button is down at this moment
    // The bar's.
    TColor BarColor = xp::clBtnFace;
    bool BarFlat = true;
    bool ShowCaptions = false;
    bool List = false;
    QFont BarFont;
    TColor FontColor = xp::clBtnText;
    TImageList HotImages;
    TImageList Images;
    TImageList DisabledImages;
};

// The image the button shows, chosen from the bar's lists; empty for none.
TBitmap ToolButtonImage(const TToolButtonState &state);

void PaintToolButton(TCanvas &canvas, const TRect &client, const TToolButtonState &state);

// ---- Page controls and their tabs ----

enum class TTabStyle { Tabs, Buttons, FlatButtons };
enum class TTabPosition { Top, Bottom, Left, Right };

struct TTab {
    TRect Rect; // the tab's rectangle on the page control's client surface
    QString Caption;
    TBitmap Image; // empty: none
};

struct TPageControlState {
    QEvent::Type Msg = QEvent::Paint; // the hook's FMsg
    TRect DisplayArea;                // where the pages show
    std::vector<TTab> Tabs;
    int ActiveIndex = -1; // the active page's tab, -1 for none
    TTabStyle Style = TTabStyle::Tabs;
    TTabPosition Position = TTabPosition::Top;
    QPoint Mouse{-1, -1}; // the mouse position in client coordinates
    bool Focused = false;
    TColor Color = xp::PageBody;          // the page control's
    TColor ParentColor = xp::clBtnFace;   // what it stands on
    QFont TabFont;                        // the default font of an off-screen bitmap
    TColor TabFontColor = xp::clWindowText;
};

// The body and the tab strip, then every tab, the active one last.
void PaintPageControl(TCanvas &canvas, const TRect &client, const TPageControlState &state);
// One tab, built off-screen and copied into its rectangle.
void PaintTab(TCanvas &canvas, const TPageControlState &state, int index);

} // namespace vyr::xpstyle
