// Shows one message dialog on a real display for the screenshots in docs/
// (scripts/screenshot-msgdlg). Once the dialog is up and painted it prints
// "X Y W H" (its place on the screen) on stdout and waits to be ended; it gives up
// by itself after a while.
//
//   msgdlg_screenshot information|confirmation
#include "components/msgdlg/zq_msg_dlg.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int PaintedAfterMs = 500;
constexpr int GiveUpAfterMs = 20000;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Ajuda Vyr"));
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("information");

    vyr::TZqMsgDlg msg;
    // As the main window sets them.
    msg.SetMessageFont(vyr::TahomaFont(8));
    msg.SetButtonFont(vyr::TahomaFont(8));
    msg.SetOnShow([](QObject *sender) {
        auto *window = qobject_cast<QWidget *>(sender);
        QTimer::singleShot(PaintedAfterMs, window, [window] {
            const QRect r = window->frameGeometry();
            std::printf("%d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
            std::fflush(stdout);
        });
        QTimer::singleShot(GiveUpAfterMs, window, [window] { window->close(); });
    });

    if (which == QStringLiteral("confirmation")) {
        msg.MsgConfirmationEx(QStringLiteral("Deseja gravar as alterações do <B>Cadastro de Bairros<B>?|"
                                             "As alterações não gravadas serão perdidas."));
    } else {
        // The not-running message of the Execute action.
        msg.MessageDlg(QStringLiteral(" O Módulo BRUNDELA") + u'\r'
                           + QStringLiteral("deve estar em execução para o Help executar a Aplicação: ")
                           + QStringLiteral("Cadastro de Bairros"),
                       vyr::mtInformation, {vyr::mbOK}, 0);
    }
    return 0;
}
