// ajudavyr: the menu help of the suite. The suite's main module starts it with the
// first argument "wreahebi"; the window's first show checks it.
#include "app/application.h"
#include "app/termination_signals.h"
#include "ui/ajuda_vyr.h"

int main(int argc, char **argv)
{
    // Before any thread is made: every thread inherits the blocked signals.
    vyr::TTerminationSignals::Block();

    // Qt strips its own options (-platform, -style, ...) from argv: take the first
    // argument before it does.
    const QString firstArgument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    vyr::TApplication app(argc, argv);
    vyr::TTerminationSignals signals_(&app);

    vyr::TFAjudaVyr FAjudaVyr(firstArgument);
    // A signal that came while a box was open during the window's creation (the
    // broadcast library's error box) ended only that box's loop.
    if (vyr::TTerminationSignals::Requested())
        return 0;
    FAjudaVyr.show();
    app.exec();
    return 0;
}
