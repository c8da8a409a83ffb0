#pragma once
// A Firebird server of one test's own, for faults that must not reach the shared
// test server: killed, or frozen with SIGSTOP. scripts/fbserver makes and starts it
// in a temporary folder; it is thawed and stopped with the object. Header only.
//
//   vyr::test::PrivateFbServer server;            // Port() is empty when it failed
//   MakeTestDatabase(file, sql, server.Port());
//   server.Freeze(); ... server.Thaw(); server.Kill();
#include "tests/support/firebird_test_db.h"

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

namespace vyr::test {

class PrivateFbServer {
public:
    PrivateFbServer()
    {
        if (!m_dir.isValid())
            return;
        const QString out = Script(QStringLiteral("start"));
        QFile pid(m_dir.filePath(QStringLiteral("pid")));
        if (out.isEmpty() || !pid.open(QIODevice::ReadOnly))
            return;
        m_pid = pid_t(pid.readAll().trimmed().toInt());
        m_port = out;
    }
    ~PrivateFbServer()
    {
        Thaw();
        Script(QStringLiteral("stop"));
    }
    PrivateFbServer(const PrivateFbServer &) = delete;
    PrivateFbServer &operator=(const PrivateFbServer &) = delete;

    const QString &Port() const { return m_port; }

    void Freeze() { Signal(SIGSTOP); }
    void Thaw() { Signal(SIGCONT); }
    // SIGKILL: the server goes away without a word to its clients.
    void Kill()
    {
        Signal(SIGKILL);
        m_pid = 0;
    }

private:
    void Signal(int signal)
    {
        if (m_pid > 0)
            ::kill(m_pid, signal);
    }

    // Runs scripts/fbserver COMMAND on this instance; its standard output, trimmed.
    QString Script(const QString &command)
    {
        QProcess p;
        p.start(QStringLiteral("bash"),
                {SourceDir() + QStringLiteral("/scripts/fbserver"), command, m_dir.path()});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir m_dir;
    QString m_port;
    pid_t m_pid = 0;
};

} // namespace vyr::test
