// The program ends in order (exit code 0) when asked by SIGTERM or SIGINT, also
// with the Firebird client library loaded (which installs handlers of its own) and
// while a modal box is open.
#include "tests/support/firebird_test_db.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

namespace t = vyr::test;

class Termination : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/");
        for (const char *name : {"ajudavyr", "BCASTDLL.DLL"}) {
            const QString from = bin + QString::fromLatin1(name), to = m_dir.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
        }
    }

    void MakeInstallation()
    {
        const QString suite = m_dir.path() + QStringLiteral("/VYR7/");
        t::MakeTestDatabase(suite + QStringLiteral("TABDEF/TABDEF.FDB"),
                            t::MenusTableSql()
                                + QStringLiteral("insert into MENUS (COD_MNU, MODULO_MNU, DESCRMENU_MNU, IDACAO_MNU) "
                                                 "values (1, 'PRINCIPAL', 'Municípios', 1001);\n"));
        QFile ini(m_dir.filePath(QStringLiteral("vyr.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[VYR]\nServidor=localhost\nSO_Servidor=LINUX\nSO_ServidorTabDef=LINUX\n"
                                 "Caminho_Base_Dados=%1\nDiretorio_Servidor=%1\nPORTACON=%2\n"
                                 "CaminhoDLLCON=/usr/lib/x86_64-linux-gnu/\nDLLCON=libfbclient.so.2\n")
                      .arg(suite, t::TestFbPort())
                      .toUtf8());
    }

    // Starts the program, lets it settle, sends `signal` and returns its exit code
    // (-1 when it did not end within the time; it is then killed).
    int RunAndSignal(const QStringList &args, int signal)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(m_dir.filePath(QStringLiteral("ajudavyr")), args);
        EXPECT_TRUE(p.waitForStarted(10000));
        QTest::qWait(2500);   // the window shown, FormShow run (load or box)
        EXPECT_EQ(p.state(), QProcess::Running);
        ::kill(pid_t(p.processId()), signal);
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(5000);
            return -1;
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return p.exitCode();
    }

    QTemporaryDir m_dir;
};

TEST_F(Termination, SigtermWithTheCatalogueLoaded)
{
    MakeInstallation();
    EXPECT_EQ(RunAndSignal({QStringLiteral("wreahebi")}, SIGTERM), 0);
}

TEST_F(Termination, SigintWithTheCatalogueLoaded)
{
    MakeInstallation();
    EXPECT_EQ(RunAndSignal({QStringLiteral("wreahebi")}, SIGINT), 0);
}

TEST_F(Termination, SigtermWhileTheLaunchGuardsBoxIsOpen)
{
    // Qt's own option after the first argument does not count as the first one.
    EXPECT_EQ(RunAndSignal({QStringLiteral("-x"), QStringLiteral("wreahebi")}, SIGTERM), 0);
}

TEST_F(Termination, SigtermWhileTheLoadErrorIsShown)
{
    QFile ini(m_dir.filePath(QStringLiteral("vyr.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[VYR]\nServidor=localhost\nSO_ServidorTabDef=LINUX\nPORTACON=1\n"
              "CaminhoDLLCON=/usr/lib/x86_64-linux-gnu/\nDLLCON=libfbclient.so.2\n");
    ini.close();
    EXPECT_EQ(RunAndSignal({QStringLiteral("wreahebi")}, SIGTERM), 0);
}

} // namespace
