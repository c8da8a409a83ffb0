#include "application_state.h"

#include <QApplication>
#include <QWidget>

namespace vyr {

namespace {

// Windows and dialogs; popups, tool tips and the like are not the user's windows.
bool IsApplicationWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

void MinimizeApplication()
{
    // Hidden windows stay hidden: showMinimized() would show them.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (IsApplicationWindow(w) && w->isVisible() && !w->isMinimized())
            w->showMinimized();
    }
}

void RestoreApplication()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (IsApplicationWindow(w) && w->isMinimized()) {
            w->showNormal();
            w->raise();
            w->activateWindow();
        }
    }
}

} // namespace vyr
