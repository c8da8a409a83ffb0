// PaintControl: the painter of the first row whose test the control passes, with
// the state it needs read from the control and its hook.
#include "components/bit_btn.h"
#include "components/xp/arrow_button.h"
#include "components/xp/color.h"
#include "components/xpstyle/control_kinds.h"
#include "components/xpstyle/control_surface.h"
#include "components/xpstyle/custom_status_bar.h"
#include "components/xpstyle/hook_window_proc.h"
#include "components/xpstyle/painter_states_of.h"
#include "components/xpstyle/painters.h"
#include "components/xpstyle/screen.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <array>

namespace vyr {
namespace {

using namespace xpstyle;

// The sunken client edge: a framed line edit, a sunken frame.
bool HasSunkenEdge(const QWidget &w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(&w))
        return edit->hasFrame();
    if (const auto *frame = qobject_cast<const QFrame *>(&w))
        return frame->frameShape() != QFrame::NoFrame && frame->frameShadow() == QFrame::Sunken;
    return false;
}

void PaintEditFrameOf(THookWindowProc &hook)
{
    QWidget &w = *hook.Control();
    TEditFrameState state;
    state.SunkenEdge = HasSunkenEdge(w);
    state.Combo = IsKind(&w, TControlKind::CustomCombo);
    state.ControlColor = ControlColor(w);
    TCanvas canvas(w, xp::TSurface::Window);
    PaintEditFrame(canvas, WindowRect(w), state);
}

// Whether the form of the control can be resized by its border.
bool FormSizeable(const QWidget &w)
{
    const QWidget *form = w.window();
    return form->minimumSize() != form->maximumSize()
        && !form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

void PaintStatusBarOf(THookWindowProc &hook)
{
    QWidget &w = *hook.Control();
    TStatusBarState state;
    state.Color = xp::FromQColor(w.palette().color(w.backgroundRole()));
    if (const auto *bar = dynamic_cast<const TCustomStatusBar *>(&w)) {
        state.PanelWidths = bar->PanelWidths();
        state.SimplePanel = bar->SimplePanel();
        state.SizeGrip = bar->SizeGrip();
        state.BorderWidth = bar->BorderWidth();
    } else if (const auto *bar = qobject_cast<const QStatusBar *>(&w)) {
        state.SimplePanel = true;
        state.SizeGrip = bar->isSizeGripEnabled();
    }
    state.FormSizeable = FormSizeable(w);
    TCanvas canvas(w, xp::TSurface::Window);
    PaintStatusBar(canvas, WindowRect(w), state);
}

template <class DefaultKind>
void FillButtonState(const THookWindowProc &hook, const QPushButton &button, TButtonState &state)
{
    state.Hot = hook.MouseOver();
    state.LButtonDown = hook.LButtonDown();
    state.Pressed = hook.Pressed();
    state.Focused = button.hasFocus();
    state.Enabled = button.isEnabled();
    state.DefaultFrame = button.isDefault() && !qobject_cast<DefaultKind *>(Screen().ActiveControl());
    state.ParentColor = ParentColor(button);
    state.Caption = button.text();
    state.Font = button.font();
    state.FontColor = xp::FromQColor(button.palette().color(QPalette::ButtonText));
}

void PaintPushButtonOf(THookWindowProc &hook)
{
    auto &button = static_cast<QPushButton &>(*hook.Control());
    TButtonState state;
    // A focused push button of any kind, bitmap buttons included, takes the
    // default button's frame.
    FillButtonState<QPushButton>(hook, button, state);
    TCanvas canvas(button, xp::TSurface::Client);
    PaintPushButton(canvas, ClientRect(button), state);
}

void PaintBitButtonOf(THookWindowProc &hook)
{
    auto &button = static_cast<TBitBtn &>(*hook.Control());
    TBitButtonState state;
    // Only a focused bitmap button takes the frame of a default bitmap button.
    FillButtonState<TBitBtn>(hook, button, state);
    state.Glyph.Image = button.Glyph().toImage();
    state.NumGlyphs = button.NumGlyphs();
    state.Spacing = button.Spacing();
    state.Layout = xp::TGlyphLayout(int(button.Layout()));
    TCanvas canvas(button, xp::TSurface::Client);
    PaintBitButton(canvas, ClientRect(button), state);
}

// The width of a scroll thumb (SM_CXHTHUMB): the combo box's arrow button.
constexpr int ComboButtonWidth = 16;

// The edit frame, then the arrow button over the combo box's own.
void PaintComboButtonOf(THookWindowProc &hook)
{
    PaintEditFrameOf(hook);
    auto &combo = static_cast<QComboBox &>(*hook.Control());
    TRect r = ClientRect(combo);
    r.Shrink(2);
    r.Left = r.Right - ComboButtonWidth;
    const QPoint mouse = MousePosition(combo);
    xp::TArrowButtonState state;
    state.Enabled = combo.isEnabled();
    // A list-only combo box shows its button hot wherever the mouse is over it.
    state.Hot = hook.MouseOver() && (r.Contains(mouse.x(), mouse.y()) || !combo.isEditable());
    state.Pressed = hook.LButtonDown();
    TCanvas canvas(combo, xp::TSurface::Client);
    xp::DrawArrowButton(canvas, r, state, xp::TChevronDirection::Down, 1);
}

// Where a tool button's icon stands against its text.
xp::TGlyphLayout GlyphLayout(Qt::ToolButtonStyle style)
{
    return style == Qt::ToolButtonTextUnderIcon ? xp::TGlyphLayout::GlyphTop : xp::TGlyphLayout::GlyphLeft;
}

void PaintSpeedButtonOf(THookWindowProc &hook)
{
    auto &button = static_cast<QToolButton &>(*hook.Control());
    const Qt::ToolButtonStyle style = button.toolButtonStyle();
    TSpeedButtonState state;
    if (style != Qt::ToolButtonIconOnly)
        state.Caption = button.text();
    if (style != Qt::ToolButtonTextOnly && !button.icon().isNull())
        state.Glyph.Image = button.icon().pixmap(button.iconSize()).toImage();
    state.Layout = GlyphLayout(style);
    state.ParentColor = ParentColor(button);
    state.Flat = button.autoRaise();
    state.Enabled = button.isEnabled();
    state.Down = button.isChecked();
    state.Hot = hook.MouseOver();
    state.LButtonDown = hook.LButtonDown();
    state.Pressed = hook.Pressed();
    state.MouseButtonHeld = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    state.Font = button.font();
    state.FontColor = xp::FromQColor(button.palette().color(QPalette::ButtonText));
    TCanvas canvas(button, xp::TSurface::Client);
    PaintSpeedButton(canvas, ClientRect(button), state);
}

void PaintCheckBoxOf(THookWindowProc &hook)
{
    auto &box = static_cast<QCheckBox &>(*hook.Control());
    TCanvas canvas(box, xp::TSurface::Client);
    PaintCheckBox(canvas, ClientRect(box), CheckBoxStateOf(box, hook));
}

void PaintRadioButtonOf(THookWindowProc &hook)
{
    auto &button = static_cast<QRadioButton &>(*hook.Control());
    TCanvas canvas(button, xp::TSurface::Client);
    PaintRadioButton(canvas, ClientRect(button), RadioButtonStateOf(button, hook));
}

// A group box's client area is the whole control: Qt's contents rectangle leaves
// out the title the painter draws.
void PaintGroupBoxOf(THookWindowProc &hook)
{
    auto &box = static_cast<QGroupBox &>(*hook.Control());
    const TGroupBoxState state = GroupBoxStateOf(box, hook.Msg());
    TCanvas canvas(box, xp::TSurface::Window);
    // Qt draws its frame and title elsewhere than the two lines the painter erases:
    // the whole face goes under the control's colour first (its children paint
    // after it).
    if (!IsMouseTrackingMessage(state.Msg))
        canvas.FillRect(WindowRect(box), state.Color);
    PaintGroupBox(canvas, WindowRect(box), state);
}

void PaintToolButtonOf(THookWindowProc &hook)
{
    QWidget &button = *hook.Control();
    TCanvas canvas(button, xp::TSurface::Client);
    PaintToolButton(canvas, ClientRect(button), ToolButtonStateOf(button));
}

void PaintPageControlOf(THookWindowProc &hook)
{
    auto &pages = static_cast<QTabWidget &>(*hook.Control());
    TCanvas canvas(pages, xp::TSurface::Client);
    PaintPageControl(canvas, ClientRect(pages), PageControlStateOf(pages, hook.Msg()));
}

bool TakesEditFrame(const QWidget *w)
{
    return IsKind(w, TControlKind::CustomEdit) || IsKind(w, TControlKind::CustomListBox)
        || IsKind(w, TControlKind::CustomDrawGrid);
}
bool IsBitBtn(const QWidget *w) { return qobject_cast<const TBitBtn *>(w) != nullptr; }
bool IsPushButton(const QWidget *w) { return qobject_cast<const QPushButton *>(w) != nullptr; }
bool IsSpeed(const QWidget *w) { return IsKind(w, TControlKind::SpeedButton); }
bool IsToolBarButton(const QWidget *w) { return IsKind(w, TControlKind::ToolButton); }
bool IsCheckBox(const QWidget *w) { return qobject_cast<const QCheckBox *>(w) != nullptr; }
bool IsRadioButton(const QWidget *w) { return qobject_cast<const QRadioButton *>(w) != nullptr; }
bool IsGroupBox(const QWidget *w) { return IsKind(w, TControlKind::CustomGroupBox); }
bool IsPageControl(const QWidget *w) { return IsKind(w, TControlKind::PageControl); }
bool IsCombo(const QWidget *w) { return IsKind(w, TControlKind::CustomCombo); }
bool IsStatusBar(const QWidget *w) { return IsKind(w, TControlKind::CustomStatusBar); }

struct TPainterRow {
    bool (*Test)(const QWidget *);
    void (*Paint)(THookWindowProc &);
};

// A bitmap button is also a push button: the order of those two rows decides.
// A grid that holds no cells of its own (the data grid) matches no row: it is
// hooked and never painted.
constexpr std::array<TPainterRow, 11> Painters{{
    {&TakesEditFrame, &PaintEditFrameOf},
    {&IsBitBtn, &PaintBitButtonOf},
    {&IsPushButton, &PaintPushButtonOf},
    {&IsSpeed, &PaintSpeedButtonOf},
    {&IsToolBarButton, &PaintToolButtonOf},
    {&IsCheckBox, &PaintCheckBoxOf},
    {&IsRadioButton, &PaintRadioButtonOf},
    {&IsGroupBox, &PaintGroupBoxOf},
    {&IsPageControl, &PaintPageControlOf},
    {&IsCombo, &PaintComboButtonOf},
    {&IsStatusBar, &PaintStatusBarOf},
}};

} // namespace

void THookWindowProc::PaintControl()
{
    if (!FControl)
        return;
    for (const TPainterRow &row : Painters) {
        if (row.Test(FControl)) {
            row.Paint(*this);
            return;
        }
    }
}

} // namespace vyr
