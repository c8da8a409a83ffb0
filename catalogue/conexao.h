#pragma once
// Conexao's class: the one attachment to the suite's definitions database.
// Its parameters are a name=value list, as in the window's design; the before-connect
// event fills them each time the connection goes from closed to open. Keep connection
// is always on: the attachment stays open between loads and closes on Close() or
// when the object is destroyed.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

namespace Firebird {
class IMaster;
class IAttachment;
}

namespace vyr {

class TConexao : public QObject {
    Q_OBJECT
public:
    // Parameter names of the driver.
    static inline const QString VendorLib = QStringLiteral("VendorLib");
    static inline const QString UserName = QStringLiteral("User_Name");
    static inline const QString Password = QStringLiteral("Password");
    static inline const QString SQLDialect = QStringLiteral("SQLDialect");
    static inline const QString ServerCharSet = QStringLiteral("ServerCharSet");
    static inline const QString DataBase = QStringLiteral("DataBase");

    explicit TConexao(QObject *parent = nullptr);
    ~TConexao() override;

    // The list, in order. SetParam replaces a parameter of the same name (ignoring
    // case) in place or adds it at the end.
    const QList<QPair<QString, QString>> &Params() const { return m_params; }
    QString Param(const QString &name) const;
    void SetParam(const QString &name, const QString &value);

    // The before-connect event (the window's ConexaoBeforeConnect). It runs before
    // every connect; an exception from it leaves the connection closed.
    using BeforeConnectHandler = std::function<void(TConexao &)>;
    void SetBeforeConnect(BeforeConnectHandler handler) { m_beforeConnect = std::move(handler); }

    // The library loaded when the configured one does not exist (tests replace it).
    void SetFallbackLibrary(const QString &fileName) { m_fallbackLibrary = fileName; }

    // Cancels the request running on every open connection of the process, from any
    // thread (the termination watchdog's): the server stops it at once instead of
    // working on for a client that is leaving. Never raises; may block while a
    // connection is being closed.
    static void CancelRunningRequests();

    bool Connected() const { return m_attachment != nullptr; }
    void Open();    // connects when closed; raises vyr::Erro with the driver's message
    void Close();

    // Valid while connected.
    Firebird::IMaster *Master() const { return m_master; }
    Firebird::IAttachment *Attachment() const { return m_attachment; }

private:
    QList<QPair<QString, QString>> m_params;
    BeforeConnectHandler m_beforeConnect;
    QString m_fallbackLibrary;
    Firebird::IMaster *m_master = nullptr;
    Firebird::IAttachment *m_attachment = nullptr;
};

} // namespace vyr
