#include "conexao.h"

#include "catalogue/client_library.h"
#include "catalogue/fb_status.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include "platform/win1252.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace vyr {
namespace {

// The process's open attachments, for a cancel from another thread. An attachment
// is listed from its attach to its detach, and detached under the lock, so a
// cancel never reaches one that is gone.
struct OpenAttachments {
    std::mutex mutex;
    std::vector<std::pair<Firebird::IMaster *, Firebird::IAttachment *>> list;
};

OpenAttachments &Attachments()
{
    // Never destroyed: a cancel may come while static destructors run.
    static auto *attachments = new OpenAttachments;
    return *attachments;
}

} // namespace

TConexao::TConexao(QObject *parent)
    : QObject(parent), m_fallbackLibrary(QString::fromLatin1(SystemClientLibrary))
{
    // The design's list: the client library's design value.
    m_params.append({VendorLib, QStringLiteral("fbclient.DLL")});
}

TConexao::~TConexao()
{
    try {
        Close();
    } catch (...) {
        // Closing never raises; nothing may leave a destructor anyway.
    }
}

QString TConexao::Param(const QString &name) const
{
    for (const auto &p : m_params)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    return QString();
}

void TConexao::SetParam(const QString &name, const QString &value)
{
    for (auto &p : m_params) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    m_params.append({name, value});
}

void TConexao::Open()
{
    if (m_attachment)
        return;
    if (m_beforeConnect)
        m_beforeConnect(*this);

    Firebird::IMaster *master = LoadClientLibrary(Param(VendorLib), m_fallbackLibrary);
    const QByteArray user = ToWin1252(Param(UserName));
    const QByteArray password = ToWin1252(Param(Password));
    const QByteArray charSet = Param(ServerCharSet).toLatin1();
    const int dialect = Param(SQLDialect).toInt();
    // A file name on the server's side: the system's encoding, as the client expects.
    const QByteArray database = Param(DataBase).toLocal8Bit();

    m_attachment = WithStatus(master, [&](Firebird::ThrowStatusWrapper *status) {
        Firebird::IXpbBuilder *dpb =
            master->getUtilInterface()->getXpbBuilder(status, Firebird::IXpbBuilder::DPB, nullptr, 0);
        struct Dispose {
            Firebird::IXpbBuilder *b;
            ~Dispose() { b->dispose(); }
        } dispose{dpb};
        dpb->insertString(status, isc_dpb_user_name, user.constData());
        dpb->insertString(status, isc_dpb_password, password.constData());
        dpb->insertInt(status, isc_dpb_sql_dialect, dialect);
        dpb->insertString(status, isc_dpb_lc_ctype, charSet.constData());
        Held<Firebird::IProvider> provider{master->getDispatcher()};
        return provider.p->attachDatabase(status, database.constData(), dpb->getBufferLength(status),
                                          dpb->getBuffer(status));
    });
    std::lock_guard lock(Attachments().mutex);
    Attachments().list.emplace_back(master, m_attachment);
    m_master = master;
}

void TConexao::Close()
{
    if (!m_attachment)
        return;
    Firebird::IAttachment *attachment = m_attachment;
    m_attachment = nullptr;
    std::lock_guard lock(Attachments().mutex);
    std::erase(Attachments().list, std::pair{m_master, attachment});
    // A detach that fails (the server went away) still drops our side.
    FinishOrRelease(m_master, attachment, [](auto *a, auto *status) { a->detach(status); });
}

void TConexao::CancelRunningRequests()
{
    // Held means a connection is detaching this very moment: no request of ours is
    // running then, and waiting for the detach could take as long as the server
    // keeps silent.
    std::unique_lock lock(Attachments().mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    for (const auto &[master, attachment] : Attachments().list) {
        Firebird::IStatus *status = master->getStatus();
        Firebird::CheckStatusWrapper wrapper(status);
        // Nothing running is not a failure worth a word: the program is leaving.
        attachment->cancelOperation(&wrapper, fb_cancel_raise);
        status->dispose();
    }
}

} // namespace vyr
