// ajudavyr: the menu help of the suite. The suite's main module starts it with the
// first argument "wreahebi"; the window's first show checks it.
#include "app/application.h"
#include "app/close_request.h"
#include "app/termination_signals.h"
#include "catalogue/conexao.h"
#include "platform/error_report.h"
#include "ui/ajuda_vyr.h"

#include <QTimer>

#include <memory>

namespace {
constexpr int CreationFailed = 1;
}

int main(int argc, char **argv)
{
    // Before any thread is made: every thread inherits the blocked signals.
    vyr::TTerminationSignals::Start(&vyr::TConexao::CancelRunningRequests);

    // Only the first argument is the program's. The toolkit sees the program name
    // alone, so options after it (-reverse, -platform ...) change nothing; the
    // platform is still chosen through QT_QPA_PLATFORM.
    const QString firstArgument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int toolkitArgc = 1;
    char *toolkitArgv[] = {argv[0], nullptr};

    vyr::TApplication app(toolkitArgc, toolkitArgv);
    vyr::TTerminationSignals signals_(&app);

    // The window is made on the loop's first turn: a box shown while it is made (the
    // broadcast library's error) then runs inside the loop, and a termination
    // request ends it like any other.
    std::unique_ptr<vyr::TFAjudaVyr> FAjudaVyr;
    QTimer::singleShot(0, &app, [&] {
        if (vyr::TTerminationSignals::Requested())
            return;
        vyr::Guarded([&] { FAjudaVyr = std::make_unique<vyr::TFAjudaVyr>(firstArgument); });
        if (!FAjudaVyr) {
            // Its error was shown; without a window there is nothing left to run.
            QCoreApplication::exit(CreationFailed);
            return;
        }
        new vyr::TCloseRequest(FAjudaVyr.get(), [&] { FAjudaVyr->BtnSairClick(); });
        if (!vyr::TTerminationSignals::Requested())
            FAjudaVyr->show();
    });
    const int exitCode = app.exec();
    FAjudaVyr.reset();
    vyr::TTerminationSignals::Finished();
    return exitCode;
}
