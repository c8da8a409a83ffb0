// Start-up: the launch guard and the first load, on the window's first show.
#include "ui/ajuda_vyr.h"

#include "ui/load_note.h"

#include <QMessageBox>

namespace vyr {
namespace {

constexpr const char *RefusalText = "Este programa só pode ser executado pelo Módulo Principal !";
constexpr const char *RefusalTitle = "Atenção";
constexpr const char *RunningCaption = "Zivu Davedovuze - v1.0";

void ShowRefusalBox(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

bool LaunchArgumentOk(const QString &firstArgument)
{
    return firstArgument == QLatin1String(LaunchArgument);
}

void TFAjudaVyr::FormShow()
{
    if (!LaunchArgumentOk(m_firstArgument)) {
        // Refused: nothing else is done, the database is never contacted.
        const QString text = QString::fromUtf8(RefusalText), title = QString::fromUtf8(RefusalTitle);
        if (m_options.refusalBox)
            m_options.refusalBox(text, title);
        else
            ShowRefusalBox(this, text, title);
        RequestTerminate();
        return;
    }
    setWindowTitle(QString::fromUtf8(RunningCaption));
    Atualiza(99);
    SqlBase = vyr::SqlBase;
    SqlOrdem = vyr::SqlOrdem;
    // A failure here goes to the general error reporting; the window stays with the
    // record set closed and the list empty, and no second attempt is made.
    Recarrega(QString());
}

void TFAjudaVyr::Recarrega(const QString &filtro)
{
    cdsAjuda()->Close();
    sqlAjuda()->SetCommandText(SqlBase + filtro + SqlOrdem);
    LoadNoteScope note(*m_loadNote);   // a long load says how far it is
    cdsAjuda()->Open();
}

} // namespace vyr
