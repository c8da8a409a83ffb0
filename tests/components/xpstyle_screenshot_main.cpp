// Shows a message dialog of the help with the XP style on a real display, for the
// screenshot in docs/ (scripts/screenshot-xpstyle). Once the dialog is up, styled
// and painted it prints "X Y W H" (its place on the screen) on stdout and waits to
// be ended; it gives up by itself after a while.
//
// Without a window manager no window ever becomes active, so the program does
// what the window manager would do when the dialog is shown: it activates it, and
// the style picks the dialog up as it does in the running help.
//
//   xpstyle_screenshot
#include "components/msgdlg/zq_msg_dlg.h"
#include "components/xpstyle/zq_xp_style.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int PaintedAfterMs = 700;
constexpr int GiveUpAfterMs = 20000;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ajuda Vyr"));

    // As the main window has them.
    vyr::TZqXPStyle style(nullptr);
    style.SetSkipTag(99);
    vyr::TZqMsgDlg msg;
    msg.SetMessageFont(vyr::TahomaFont(8));
    msg.SetButtonFont(vyr::TahomaFont(8));
    msg.SetOnShow([](QObject *sender) {
        auto *window = qobject_cast<QWidget *>(sender);
        QTimer::singleShot(0, window, [window] { QApplication::setActiveWindow(window); });
        QTimer::singleShot(PaintedAfterMs, window, [window] {
            const QRect r = window->frameGeometry();
            std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
            std::fflush(stdout);
        });
        QTimer::singleShot(GiveUpAfterMs, window, [window] { window->close(); });
    });
    msg.MsgConfirmationEx(QStringLiteral("Deseja gravar as alterações do <B>Cadastro de Bairros<B>?|"
                                         "As alterações não gravadas serão perdidas."));
    return 0;
}
