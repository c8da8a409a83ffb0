#pragma once
// The Execute action ("&Executa"): asks the module that owns the current catalogue
// record, through the broadcast, to open the record's action, and tells the user
// to start that module when it is not running.
#include <QString>
#include <functional>

namespace vyr {

class TClientDataSet;
class TMsgSender;
class TZqMsgDlg;

// The broadcast status that says a module took the request.
inline constexpr qint32 BroadcastTaken = 2;

// What the action works with: the window's components and routines.
struct ExecutaContext {
    const TClientDataSet &cdsAjuda;
    TMsgSender &MsgSender;
    TZqMsgDlg &msg;
    std::function<void(qint32 Status)> Atualiza;
    std::function<void()> MinimizeApplication;   // empty: vyr::MinimizeApplication
    std::function<void()> RestoreApplication;    // empty: vyr::RestoreApplication
    // The running-module lookup; empty: vyr::VerModuloAberto over the process list.
    std::function<QString(const QString &Aplicacao, quint32 &Handel)> VerModuloAberto;
};

// The text that asks the user to start the module first: two lines, split by a
// carriage return, with the trimmed module name and menu caption.
QString ModuloNaoAbertoMessage(const QString &modulo, const QString &caption);

// Runs the action on the current record of cdsAjuda; an empty (or closed) record
// set does nothing at all. Field errors raise vyr::Erro to the caller.
void Executa(const ExecutaContext &context);

} // namespace vyr
