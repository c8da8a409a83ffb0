#pragma once
// The painter states of the check box, radio button, group box, tool-bar button and
// page control, read from the Qt control and its hook.
#include "components/xpstyle/painters.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QWidget;

namespace vyr {
class THookWindowProc;
}

namespace vyr::xpstyle {

TCheckBoxState CheckBoxStateOf(const QCheckBox &box, const THookWindowProc &hook);
TRadioButtonState RadioButtonStateOf(const QRadioButton &button, const THookWindowProc &hook);
TGroupBoxState GroupBoxStateOf(const QGroupBox &box, QEvent::Type msg);
// A tool button of a tool bar, or the bar's separator.
TToolButtonState ToolButtonStateOf(const QWidget &button);
TPageControlState PageControlStateOf(const QTabWidget &pages, QEvent::Type msg);

// The tab row of a page control, which Qt keeps in a child widget.
QTabBar *TabBarOf(const QTabWidget &pages);

} // namespace vyr::xpstyle
