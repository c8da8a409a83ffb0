#pragma once
// Test databases on the private Firebird server that scripts/test starts
// (VYR_TEST_FB_PORT). Each test makes its own files in its own temporary
// directory, through the server, with isql-fb. Header only: tests of several
// folders include it.
//
//   const QString port = vyr::test::TestFbPort();            // throws when unset
//   vyr::test::MakeTestDatabase(dir + "/T.FDB", vyr::test::MenusTableSql() + rowsSql);
//   vyr::test::RunSql(dir + "/T.FDB", "select ...");          // isql's output
//   iniFile.write(vyr::test::TestServerIni(suite, port));      // vyr.ini naming the server
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vyr::test {

// A loopback port with nothing listening on it: one the system just handed out.
inline QString DeadPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 1;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0)
        ::close(fd);
    return QString::number(port);
}

// The test server's port. Database tests must not pass silently without one.
inline QString TestFbPort()
{
    const QByteArray port = qgetenv("VYR_TEST_FB_PORT");
    if (port.isEmpty())
        throw std::runtime_error("VYR_TEST_FB_PORT is unset: database tests run against the private "
                                 "Firebird server that scripts/test starts (or start one with "
                                 "scripts/fbserver start DIR and export VYR_TEST_FB_PORT)");
    return QString::fromLatin1(port);
}

// The repository root: VYR_SOURCE_DIR, else found from this header's place.
inline QString SourceDir()
{
    const QByteArray env = qgetenv("VYR_SOURCE_DIR");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../.."));
}

// The connection string of a database file on the test server (or on the server
// at `port`).
inline QString TestDsn(const QString &path, const QString &port = QString())
{
    return QStringLiteral("localhost/%1:%2")
        .arg(port.isEmpty() ? TestFbPort() : port, QFileInfo(path).absoluteFilePath());
}

// Runs UTF-8 SQL through isql-fb (-ch UTF8) as SYSDBA; `database` empty means the
// script connects or creates by itself. Returns isql's output; throws on failure.
inline QString RunIsql(const QString &database, const QString &sql)
{
    QProcess isql;
    QStringList args = {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
                        QStringLiteral("-bail"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                        QStringLiteral("-password"), QStringLiteral("vendaloro")};
    if (!database.isEmpty())
        args << database;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), args);
    if (!isql.waitForStarted(10000))
        throw std::runtime_error("isql-fb could not be started (firebird3.0-utils)");
    isql.write(sql.toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(120000))
        throw std::runtime_error("isql-fb did not finish");
    const QString out = QString::fromUtf8(isql.readAll());
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        throw std::runtime_error(("isql-fb failed: " + out).toStdString());
    return out;
}

// Runs SQL on an existing database file through the test server (or the server at `port`).
inline QString RunSql(const QString &path, const QString &sql, const QString &port = QString())
{
    return RunIsql(TestDsn(path, port), sql);
}

// Creates `path` (its directory is made) through the test server (or the server at
// `port`), character set WIN1252, then runs `sql` in it (UTF-8, isql syntax, commit
// included by the caller).
inline void MakeTestDatabase(const QString &path, const QString &sql, const QString &port = QString())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    RunIsql(QString(),
            QStringLiteral("create database '%1' user 'SYSDBA' password 'vendaloro' default character set WIN1252;\n")
                    .arg(TestDsn(path, port))
                + sql + QStringLiteral("\ncommit;\n"));
}

// vyr.ini of a suite installed at `suite` (ending with '/') whose TABDEF.FDB lies on
// the test server: server mode, a Linux server, the system's client library.
inline QByteArray TestServerIni(const QString &suite, const QString &port,
                                const QString &dllDir = QStringLiteral("/usr/lib/x86_64-linux-gnu/"),
                                const QString &dll = QStringLiteral("libfbclient.so.2"))
{
    return QStringLiteral("[VYR]\n"
                          "Servidor=localhost\n"
                          "SO_Servidor=LINUX\n"
                          "SO_ServidorTabDef=LINUX\n"
                          "Caminho_Base_Dados=%1\n"
                          "Diretorio_Servidor=%1\n"
                          "PORTACON=%2\n"
                          "CaminhoDLLCON=%3\n"
                          "DLLCON=%4\n")
        .arg(suite, port, dllDir, dll)
        .toUtf8();
}

// The MENUS table as scripts/make-tabdef creates it.
inline QString MenusTableSql()
{
    QFile f(SourceDir() + QStringLiteral("/scripts/catalogue/menus.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + f.fileName()).toStdString());
    return QString::fromUtf8(f.readAll());
}

} // namespace vyr::test
