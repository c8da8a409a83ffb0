#pragma once
// Fixtures for the broadcast tests (header only): a private runtime directory per
// test, and vyr-modulo, the stand-in suite module, as a real receiving process.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace vyr::test {

// Points VYR_RUNTIME_DIR, for this process and the processes it starts, at a
// directory of its own that does not exist yet (the library creates it), and
// restores the previous value afterwards. The temporary parent is short, below
// /tmp, so socket paths stay short.
class RuntimeDirScope {
public:
    RuntimeDirScope() : m_parent(QDir::tempPath() + "/vyrbc-XXXXXX")
    {
        if (const char *old = std::getenv("VYR_RUNTIME_DIR"))
            m_previous = std::string(old);
        m_path = m_parent.path() + "/rt";
        setenv("VYR_RUNTIME_DIR", QFile::encodeName(m_path).constData(), 1);
    }
    ~RuntimeDirScope()
    {
        if (m_previous)
            setenv("VYR_RUNTIME_DIR", m_previous->c_str(), 1);
        else
            unsetenv("VYR_RUNTIME_DIR");
    }
    RuntimeDirScope(const RuntimeDirScope &) = delete;
    RuntimeDirScope &operator=(const RuntimeDirScope &) = delete;

    const QString &Path() const { return m_path; }
    QString Parent() const { return m_parent.path(); }
    bool IsValid() const { return m_parent.isValid(); }

private:
    QTemporaryDir m_parent;
    QString m_path;
    std::optional<std::string> m_previous;
};

// vyr-modulo, found beside the running program or in the build's bin/.
inline QString VyrModuloPath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString &candidate : {dir + "/vyr-modulo", dir + "/../bin/vyr-modulo"}) {
        if (QFile::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return {};
}

// A running vyr-modulo; SIGTERM and a wait when the object ends.
class ReceiverProcess {
public:
    explicit ReceiverProcess(const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(VyrModuloPath(), arguments);
        m_started = m_process.waitForStarted(5000);
    }
    ~ReceiverProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    ReceiverProcess(const ReceiverProcess &) = delete;
    ReceiverProcess &operator=(const ReceiverProcess &) = delete;

    bool Started() const { return m_started; }
    qint64 Pid() const { return m_process.processId(); }

    // The next line of its standard output, or nullopt after timeoutMs.
    std::optional<QString> ReadLine(int timeoutMs = 3000)
    {
        const bool ready = QTest::qWaitFor([&] {
            return m_process.canReadLine() || (m_process.waitForReadyRead(10) && m_process.canReadLine());
        }, timeoutMs);
        if (!ready)
            return std::nullopt;
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    // Whatever it wrote on its standard output up to now.
    QByteArray ReadAvailable()
    {
        m_process.waitForReadyRead(50);
        return m_process.readAllStandardOutput();
    }

    // SIGKILL: no chance to clean up after itself.
    void KillHard()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // SIGTERM; the exit code, or -1 when it did not end normally.
    int Terminate()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
    bool m_started = false;
};

} // namespace vyr::test
