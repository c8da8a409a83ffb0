/*
 * Sorts widgets into the control kinds the XP style hooks, and lists the child controls of a
 * container. Each kind has one predicate on Qt's classes or ours, kept in a table whose row order
 * is the priority. HandledKind walks the table and takes the first row that passes. IsKind runs
 * only the named kind's row, so it can hold for a kind that HandledKind never returns for that
 * widget. ControlsOf strips away the parts Qt builds composite controls from.
 */
#include "components/xpstyle/control_kinds.h"

#include "components/xpstyle/custom_status_bar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace vyr::xpstyle {
namespace {

// Buttons of classes that are no button control of the toolkit's: the main
// window's strip of picture buttons stays as it draws itself.
constexpr std::array NeverHookedClasses{"vyr::TStripButton"};

// inherits() compares meta-object class names up the hierarchy, so subclasses of a listed class
// are never hooked either.
bool IsNeverHooked(const QWidget *w)
{
    for (const char *name : NeverHookedClasses)
        if (w->inherits(name))
            return true;
    return false;
}

// Only the direct parent counts: a tool button inside another widget that sits on a tool bar is
// treated as off the bar.
bool OnToolBar(const QWidget *w) { return qobject_cast<const QToolBar *>(w->parentWidget()) != nullptr; }

bool IsCustomEdit(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w);
}

// Tool buttons are left out here so that the speed-button and tool-button rows decide them.
bool IsButtonControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QToolButton *>(w)
        && !IsNeverHooked(w);
}

bool IsSpeedButton(const QWidget *w) { return qobject_cast<const QToolButton *>(w) && !OnToolBar(w) && !IsNeverHooked(w); }
// Qt's separators of a tool bar are the toolkit's divider buttons.
bool IsToolBarSeparator(const QWidget *w) { return w->inherits("QToolBarSeparator"); }
bool IsToolButton(const QWidget *w)
{
    // The separator passes whether or not it is on the never-hooked list.
    return (qobject_cast<const QToolButton *>(w) && OnToolBar(w) && !IsNeverHooked(w)) || IsToolBarSeparator(w);
}
bool IsGroupBox(const QWidget *w) { return qobject_cast<const QGroupBox *>(w) != nullptr; }
bool IsListBox(const QWidget *w) { return qobject_cast<const QListView *>(w) != nullptr; }
bool IsPageControl(const QWidget *w) { return qobject_cast<const QTabWidget *>(w) != nullptr; }
bool IsGrid(const QWidget *w) { return qobject_cast<const QTableView *>(w) != nullptr; }
bool IsCombo(const QWidget *w) { return qobject_cast<const QComboBox *>(w) != nullptr; }
bool IsDrawGrid(const QWidget *w) { return qobject_cast<const QTableWidget *>(w) != nullptr; }

// TCustomStatusBar is no QObject, so it needs dynamic_cast; qobject_cast only handles QObject
// classes.
bool IsStatusBar(const QWidget *w)
{
    return qobject_cast<const QStatusBar *>(w) || dynamic_cast<const TCustomStatusBar *>(w);
}

// One row of the kind table: the kind, and the predicate a widget must pass to be of it.
struct TKindTest {
    TControlKind Kind;
    bool (*Test)(const QWidget *);
};

// The order in which the style tries the tests.
constexpr std::array<TKindTest, 11> KindTests{{
    {TControlKind::CustomEdit, &IsCustomEdit},
    {TControlKind::ButtonControl, &IsButtonControl},
    {TControlKind::SpeedButton, &IsSpeedButton},
    {TControlKind::CustomGroupBox, &IsGroupBox},
    {TControlKind::CustomListBox, &IsListBox},
    {TControlKind::PageControl, &IsPageControl},
    {TControlKind::ToolButton, &IsToolButton},
    {TControlKind::CustomGrid, &IsGrid},
    {TControlKind::CustomCombo, &IsCombo},
    {TControlKind::CustomDrawGrid, &IsDrawGrid},
    {TControlKind::CustomStatusBar, &IsStatusBar},
}};

} // namespace

// Returns the first passing row, so order decides overlaps. For example, a QTableWidget is also a
// QTableView, so it gets CustomGrid before the CustomDrawGrid row is reached. A null widget has no
// kind.
std::optional<TControlKind> HandledKind(const QWidget *widget)
{
    if (!widget)
        return std::nullopt;
    for (const TKindTest &row : KindTests)
        if (row.Test(widget))
            return row.Kind;
    return std::nullopt;
}

// Runs only the row of the requested kind, so a QTableWidget passes for both CustomGrid and
// CustomDrawGrid.
bool IsKind(const QWidget *widget, TControlKind kind)
{
    if (!widget)
        return false;
    for (const TKindTest &row : KindTests)
        if (row.Kind == kind)
            return row.Test(widget);
    return false;
}

// Speed buttons and tool-bar buttons are drawn by the toolkit on their parent's
// surface.
bool IsGraphicControl(const QWidget *widget) { return widget && (IsSpeedButton(widget) || IsToolButton(widget)); }

namespace {

// Takes only direct children. Windows parented to the widget, such as dialogs and popups, are
// skipped.
QList<QWidget *> ChildControls(const QWidget *parent)
{
    QList<QWidget *> controls;
    for (QObject *child : parent->children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            controls.append(static_cast<QWidget *>(child));
    return controls;
}

} // namespace

QList<QWidget *> ControlsOf(const QWidget *container)
{
    if (!container)
        return {};
    if (qobject_cast<const QComboBox *>(container) || qobject_cast<const QAbstractSpinBox *>(container))
        return {};
    if (const auto *tabs = qobject_cast<const QTabWidget *>(container)) {
        QList<QWidget *> pages;
        for (int i = 0; i < tabs->count(); ++i)
            pages.append(tabs->widget(i));
        return pages;
    }
    // A scroll area without a viewport offers nothing rather than its own scroll bars.
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(container))
        return area->viewport() ? ChildControls(area->viewport()) : QList<QWidget *>{};
    return ChildControls(container);
}

} // namespace vyr::xpstyle
