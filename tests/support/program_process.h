#pragma once
// The built program as a real process, on an installation of its own: a temporary
// folder holding copies of ajudavyr and BCASTDLL.DLL from the build, and whatever
// vyr.ini the test writes. Header only: the app and fault tests share it.
//
//   vyr::test::ProgramProcess program;
//   program.WriteIni(TestServerIni(program.Suite(), port));
//   program.Start({"wreahebi"});
//   program.Settle();                         // the window shown, FormShow running
//   EXPECT_EQ(program.SignalAndWait(SIGTERM), 0);
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace vyr::test {

class ProgramProcess {
public:
    // Generous: the program promises one second; a loaded machine may take longer.
    static constexpr int EndBoundMs = 5000;
    static constexpr int SettleMs = 2500;

    ProgramProcess()
    {
        const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/");
        for (const char *name : {"ajudavyr", "BCASTDLL.DLL"}) {
            const QString file = QString::fromLatin1(name);
            m_valid = m_valid && m_dir.isValid() && QFile::copy(bin + file, m_dir.filePath(file));
        }
    }
    ~ProgramProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(EndBoundMs);
        }
    }
    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    bool IsValid() const { return m_valid; }
    QString Dir() const { return m_dir.path(); }
    QString Suite() const { return m_dir.path() + QStringLiteral("/VYR7/"); }
    QString TabDef() const { return Suite() + QStringLiteral("TABDEF/TABDEF.FDB"); }

    bool WriteIni(const QByteArray &contents)
    {
        QFile ini(m_dir.filePath(QStringLiteral("vyr.ini")));
        return ini.open(QIODevice::WriteOnly | QIODevice::Truncate) && ini.write(contents) == contents.size();
    }

    // Starts the program offscreen.
    bool Start(const QStringList &args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(m_dir.filePath(QStringLiteral("ajudavyr")), args);
        return m_process.waitForStarted(10000);
    }

    // Lets the window appear and FormShow reach its box or its load; true when the
    // program is still running then.
    bool Settle()
    {
        QTest::qWait(SettleMs);
        return m_process.state() == QProcess::Running;
    }

    // Sends `signal` and returns the exit code, or -1 when the program did not end
    // normally within the bound (it is then killed).
    int SignalAndWait(int signal)
    {
        ::kill(pid_t(m_process.processId()), signal);
        return WaitForEnd();
    }

private:
    int WaitForEnd()
    {
        if (!m_process.waitForFinished(EndBoundMs)) {
            m_process.kill();
            m_process.waitForFinished(EndBoundMs);
            return -1;
        }
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QTemporaryDir m_dir;
    bool m_valid = true;
    QProcess m_process;
};

} // namespace vyr::test
