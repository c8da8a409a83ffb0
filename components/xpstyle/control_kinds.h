#pragma once
// Which controls the XP style takes over, as tests on Qt's widget classes and ours,
// in the order the style tries them, and which child controls a container has.
#include <QList>
#include <optional>

class QWidget;

namespace vyr::xpstyle {

// The control kinds of the toolkit that the style hooks.
enum class TControlKind {
    CustomEdit,      // QLineEdit, QPlainTextEdit, QTextEdit
    ButtonControl,   // push, bitmap, check and radio buttons
    SpeedButton,     // a QToolButton outside a tool bar
    CustomGroupBox,  // QGroupBox
    CustomListBox,   // QListView, QListWidget
    PageControl,     // QTabWidget
    ToolButton,      // a QToolButton on a QToolBar, or the bar's separator
    CustomGrid,      // QTableView, data grids included
    CustomCombo,     // QComboBox
    CustomDrawGrid,  // QTableWidget: the grid that holds its own cells
    CustomStatusBar, // QStatusBar and our TCustomStatusBar descendants
};

// The kind of the first test that the widget passes, or none: a widget of no
// handled kind is left alone.
std::optional<TControlKind> HandledKind(const QWidget *widget);

// True for the kinds a single test names (a class test also takes descendants).
bool IsKind(const QWidget *widget, TControlKind kind);

// The toolkit draws speed buttons and tool-bar buttons on their parent's surface
// (graphic controls): such a control is repainted, not invalidated, on mouse up and
// mouse enter, and its own painting never runs while it is hooked.
bool IsGraphicControl(const QWidget *widget);

// The controls inside a container, index 0 upward: its child widgets that are not
// windows. The parts Qt builds composite controls from (a scroll area's viewport
// and scroll bars, a combo box's edit and list, a tab widget's bar and stack) are
// not controls of the form: a scroll area offers the widgets inside its viewport,
// a tab widget its pages, a combo or spin box nothing.
QList<QWidget *> ControlsOf(const QWidget *container);

} // namespace vyr::xpstyle
