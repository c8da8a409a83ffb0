/*
 * Runs the Execute action on the current record of cdsAjuda. It looks up the record's module,
 * minimises the application, broadcasts the record's action number to that module and hands the
 * status to Atualiza. When no module took the broadcast and no process of the module's executable
 * is running, it shows the user a message and restores the application. A routine the context
 * leaves empty is replaced by the vyr:: routine of the same name.
 */
#include "executa.h"

#include "catalogue/record_set.h"
#include "components/msgdlg/zq_msg_dlg.h"
#include "dispatch/module_table.h"
#include "dispatch/msg_sender.h"
#include "dispatch/ver_modulo_aberto.h"
#include "platform/application_state.h"
#include "platform/text.h"

namespace vyr {

namespace {

const char16_t ModuloField[] = u"MODULO_MNU";
const char16_t AcaoField[] = u"IDACAO_MNU";
const char16_t CaptionField[] = u"DESCRMENU_MNU";

// Calls f when it holds a target, the fallback otherwise.
template <class F, class Default>
void CallOr(const F &f, Default fallback)
{
    if (f)
        f();
    else
        fallback();
}

} // namespace

QString ModuloNaoAbertoMessage(const QString &modulo, const QString &caption)
{
    return QStringLiteral(" O Módulo ") + Trim(modulo) + QChar(u'\r')
         + QStringLiteral("deve estar em execução para o Help executar a Aplicação: ") + Trim(caption);
}

void Executa(const ExecutaContext &context)
{
    const TClientDataSet &cds = context.cdsAjuda;
    // A closed record set, an empty one or one with no current record leaves the application
    // untouched; nothing is minimised.
    if (!cds.Active() || cds.IsEmpty() || cds.RecNo() < 0)
        return;

    // LookupModule and the message trim the name themselves.
    const QString modulo = cds.AsString(QString::fromUtf16(ModuloField));
    // A name outside the table gives NoModule and an empty executable, so the broadcast reaches no
    // module, the process lookup returns "" and the message is shown.
    const ModuleInfo module = LookupModule(modulo);
    // Read before minimising, so that a record that cannot be read leaves the window as it was.
    const qint32 acao = cds.AsInteger(QString::fromUtf16(AcaoField));

    CallOr(context.MinimizeApplication, [] { MinimizeApplication(); });
    // An unusable broadcast library answers -1, which is not BroadcastTaken, so the process check
    // below still runs.
    const qint32 status = context.MsgSender.AllBroadcast(module.number, acao);
    if (context.Atualiza)
        context.Atualiza(status);
    if (status == BroadcastTaken)
        return;

    quint32 handel = 0;   // the pid found; nothing here needs it
    const QString running = context.VerModuloAberto ? context.VerModuloAberto(module.executable, handel)
                                                    : VerModuloAberto(module.executable, handel);
    // A process of the module's executable is running, so no message is shown.
    if (!Trim(running).isEmpty())
        return;

    const QString caption = cds.AsString(QString::fromUtf16(CaptionField));
    context.msg.MessageDlg(ModuloNaoAbertoMessage(modulo, caption), mtInformation, TMsgDlgButtons{mbOK}, 0);
    CallOr(context.RestoreApplication, [] { RestoreApplication(); });
}

} // namespace vyr
