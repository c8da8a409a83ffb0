/*
 * Builds the painters' state structs from live Qt widgets. Check boxes and radio buttons share
 * FillToggle; tool-bar items are read from the widget and its parent bar; page controls are read
 * from the QTabWidget, its page stack and its tab bar. Toggles take hover and press from the
 * THookWindowProc, while tool buttons and page controls read the mouse position themselves. Each
 * call reads the widgets afresh and returns a new value.
 */
#include "components/xpstyle/painter_states_of.h"

#include "components/xpstyle/control_surface.h"
#include "components/xpstyle/hook_window_proc.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace vyr::xpstyle {
namespace {

// The palette colour of the widget's own background role.
xp::TColor OwnColor(const QWidget &w) { return xp::FromQColor(w.palette().color(w.backgroundRole())); }

void FillToggle(TToggleState &state, const QAbstractButton &button, const THookWindowProc &hook)
{
    // A right-to-left layout counts as left-justified, putting the box at the right edge.
    state.LeftJustify = button.layoutDirection() == Qt::RightToLeft;
    state.Enabled = button.isEnabled();
    state.Hot = hook.MouseOver();
    state.LButtonDown = hook.LButtonDown();
    state.Pressed = hook.Pressed();
    state.Checked = button.isChecked();
    state.Color = ShownColor(button);
}

// Wraps one icon mode as a one-entry list, so ImageIndex 0 picks it.
TImageList OneImage(const QIcon &icon, QSize size, QIcon::Mode mode)
{
    TBitmap bitmap;
    bitmap.Image = icon.pixmap(size, mode).toImage();
    return {bitmap};
}

TToolButtonStyle ToolStyleOf(const QToolButton &button)
{
    // Only MenuButtonPopup counts as a drop-down; other popup modes paint as check or plain
    // buttons.
    if (button.popupMode() == QToolButton::MenuButtonPopup)
        return TToolButtonStyle::DropDown;
    return button.isCheckable() ? TToolButtonStyle::Check : TToolButtonStyle::Button;
}

struct TTabPositionRow {
    QTabWidget::TabPosition Qt;
    TTabPosition Position;
};

constexpr std::array<TTabPositionRow, 4> TabPositions{{
    {QTabWidget::North, TTabPosition::Top},
    {QTabWidget::South, TTabPosition::Bottom},
    {QTabWidget::West, TTabPosition::Left},
    {QTabWidget::East, TTabPosition::Right},
}};

TTabPosition PositionOf(QTabWidget::TabPosition position)
{
    for (const TTabPositionRow &row : TabPositions)
        if (row.Qt == position)
            return row.Position;
    // Any position not in the table falls back to Top.
    return TTabPosition::Top;
}

// Where the pages show: the stack of pages Qt keeps inside the control.
TRect DisplayAreaOf(const QTabWidget &pages)
{
    // Only a direct child stack counts; without one, the whole client rectangle stands as the
    // display area.
    const auto *stack = pages.findChild<const QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return stack ? TRect::FromQRect(stack->geometry()) : ClientRect(pages);
}

} // namespace

QTabBar *TabBarOf(const QTabWidget &pages)
{
    // Only direct children are searched, so the tab bar of a nested page control is not found; the
    // result is null when there is none.
    return pages.findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
}

TCheckBoxState CheckBoxStateOf(const QCheckBox &box, const THookWindowProc &hook)
{
    TCheckBoxState state;
    FillToggle(state, box, hook);
    // Qt counts the third state as checked; the toolkit does not.
    state.Grayed = box.checkState() == Qt::PartiallyChecked;
    // This overrides the isChecked value FillToggle stored, so a partial box is Grayed but not
    // Checked.
    state.Checked = box.checkState() == Qt::Checked;
    return state;
}

TRadioButtonState RadioButtonStateOf(const QRadioButton &button, const THookWindowProc &hook)
{
    TRadioButtonState state;
    FillToggle(state, button, hook);
    return state;
}

TGroupBoxState GroupBoxStateOf(const QGroupBox &box, QEvent::Type msg)
{
    TGroupBoxState state;
    state.Msg = msg;
    state.Caption = box.title();
    state.Font = box.font();
    state.FontColor = xp::FromQColor(box.palette().color(QPalette::WindowText));
    // ParentFont holds while no font was set on the box itself, and PaintGroupBox then draws the
    // caption in the group caption colour.
    state.ParentFont = !box.testAttribute(Qt::WA_SetFont);
    state.Color = ShownColor(box);
    return state;
}

TToolButtonState ToolButtonStateOf(const QWidget &w)
{
    TToolButtonState state;
    // A widget without a parent stands as its own bar for colour and font.
    const QWidget &bar = w.parentWidget() ? *w.parentWidget() : w;
    state.BarColor = ShownColor(bar);
    state.BarFont = bar.font();
    state.FontColor = xp::FromQColor(bar.palette().color(QPalette::ButtonText));
    state.Enabled = w.isEnabled();
    // Hot is worked out from the mouse position in the widget's coordinates rather than from a
    // hook.
    state.MouseInside = w.rect().contains(MousePosition(w));
    state.MouseButtonHeld = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    const auto *button = qobject_cast<const QToolButton *>(&w);
    // Any widget that is not a QToolButton, such as a bar's separator widget, paints as a divider.
    if (!button) {
        state.Style = TToolButtonStyle::Divider;
        return state;
    }
    state.Style = ToolStyleOf(*button);
    // autoRaise buttons count as a flat bar, so their frame shows only while hot or down.
    state.BarFlat = button->autoRaise();
    state.Down = button->isChecked();
    state.Caption = button->text();
    // A button without an image shows its caption, as Qt's own would.
    state.ShowCaptions = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
    state.List = button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    // The lists are filled only for an icon that the button style would show; otherwise ImageIndex
    // stays -1 and ToolButtonImage returns an empty image.
    if (!button->icon().isNull() && button->toolButtonStyle() != Qt::ToolButtonTextOnly) {
        state.ImageIndex = 0;
        state.Images = OneImage(button->icon(), button->iconSize(), QIcon::Normal);
        state.HotImages = OneImage(button->icon(), button->iconSize(), QIcon::Active);
        state.DisabledImages = OneImage(button->icon(), button->iconSize(), QIcon::Disabled);
    }
    return state;
}

TPageControlState PageControlStateOf(const QTabWidget &pages, QEvent::Type msg)
{
    TPageControlState state;
    state.Msg = msg;
    state.DisplayArea = DisplayAreaOf(pages);
    // currentIndex is -1 for a control with no pages, which PaintPageControl treats as no active
    // tab.
    state.ActiveIndex = pages.currentIndex();
    // Style is not read and stays at its default, Tabs.
    state.Position = PositionOf(pages.tabPosition());
    state.Mouse = MousePosition(pages);
    state.Focused = pages.hasFocus();
    state.Color = OwnColor(pages);
    state.ParentColor = ParentColor(pages);
    // Tabs use the application font, not the control's own.
    state.TabFont = QApplication::font();
    if (const QTabBar *bar = TabBarOf(pages)) {
        for (int i = 0; i < bar->count(); ++i) {
            TTab tab;
            // tabRect is in the bar's coordinates; adding the bar's position moves it into the
            // page control's, where PaintTab draws and tests the mouse.
            tab.Rect = TRect::FromQRect(bar->tabRect(i).translated(bar->pos()));
            tab.Caption = bar->tabText(i);
            // The icon is rendered in normal mode at the bar's icon size.
            if (!bar->tabIcon(i).isNull())
                tab.Image.Image = bar->tabIcon(i).pixmap(bar->iconSize()).toImage();
            state.Tabs.push_back(tab);
        }
    }
    return state;
}

} // namespace vyr::xpstyle
