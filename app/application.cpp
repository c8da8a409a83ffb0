#include "app/application.h"

#include "platform/error_report.h"

namespace vyr {

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The program ends by its own request (Sair, Esc, the launch guard), never
    // because a message box closed while the main window was hidden.
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportError(CurrentExceptionMessage());
        return false;
    }
}

} // namespace vyr
