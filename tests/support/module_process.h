#pragma once
// A real process that stands for a suite module in the process list: a copy of
// /bin/sleep under the module's executable name, or sleep started with a chosen
// first argument (as a compatibility layer shows "C:\VYR7\BRUNDELA7.EXE").
// Header only: tests of several folders include it. The process ends with the object.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vyr::test {

class ModuleProcess {
public:
    // Starts <temp dir>/<exeName>, a copy of sleep.
    static std::unique_ptr<ModuleProcess> Copy(const QString &exeName)
    {
        std::unique_ptr<ModuleProcess> p(new ModuleProcess);
        const QString path = p->m_dir.path() + '/' + exeName;
        if (!p->m_dir.isValid() || !QFile::copy(SleepPath(), path)
            || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return nullptr;
        p->m_process.start(path, {LongSleep});
        return p->Started(path) ? std::move(p) : nullptr;
    }

    // Starts sleep with argv[0] = argv0 (bash's exec -a keeps the pid).
    static std::unique_ptr<ModuleProcess> WithArgv0(const QString &argv0)
    {
        std::unique_ptr<ModuleProcess> p(new ModuleProcess);
        p->m_process.start("bash", {"-c", "exec -a \"$0\" sleep " + QString(LongSleep), argv0});
        return p->Started(argv0) ? std::move(p) : nullptr;
    }

    ~ModuleProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    quint32 Pid() const { return quint32(m_process.processId()); }

private:
    static constexpr const char *LongSleep = "600";

    ModuleProcess() = default;

    static QString SleepPath()
    {
        return QFile::exists("/usr/bin/sleep") ? "/usr/bin/sleep" : "/bin/sleep";
    }

    // Started, and its command line already shows argv0 (bash has exec'd).
    bool Started(const QString &argv0)
    {
        if (!m_process.waitForStarted(5000))
            return false;
        const QString cmdline = "/proc/" + QString::number(m_process.processId()) + "/cmdline";
        return QTest::qWaitFor([&] {
            QFile f(cmdline);
            return f.open(QIODevice::ReadOnly) && f.readAll().startsWith(QFile::encodeName(argv0) + '\0');
        }, 5000);
    }

    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace vyr::test
