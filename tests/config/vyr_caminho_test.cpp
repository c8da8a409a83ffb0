/*
 * Runs the built vyr-caminho tool as a separate process. The tool is a copy in its own temporary
 * install directory, and it runs from a different temporary working directory. Each test writes
 * vyr.ini beside the copy or leaves it out, then passes path codes as arguments. Tests check
 * standard output, standard error and the exit code: one printed line per code, an error on
 * standard error with exit code 1, and usage with exit code 2 when there are no codes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

// The tool copied into a folder of its own, as an administrator installs it beside
// the program: it must read the vyr.ini of that folder, whatever the working directory.
namespace {

// Holds what one run left; exitCode stays -1 unless the process exited normally.
struct Saida {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class VyrCaminho : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installDir.isValid());
        ASSERT_TRUE(workDir.isValid());
        tool = installDir.filePath(QStringLiteral("vyr-caminho"));
        // VYR_CAMINHO_PATH is a macro naming the built tool. Owner execute permission is then set
        // explicitly so the copy can be started.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VYR_CAMINHO_PATH), tool)) << VYR_CAMINHO_PATH;
        ASSERT_TRUE(QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner));
    }

    void WriteIni(const QString &dir, const QByteArray &bytes)
    {
        QFile f(QDir(dir).filePath(QStringLiteral("vyr.ini")));
        // Truncate replaces any earlier vyr.ini, so a test can write the file more than once.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    Saida Exec(const QStringList &args)
    {
        QProcess p;
        p.setWorkingDirectory(workDir.path());
        p.start(tool, args);
        // A run that has not finished after 30 seconds fails the test, but the output read so far
        // is still returned.
        EXPECT_TRUE(p.waitForFinished(30000));
        Saida r;
        // A crash reports -1 instead of an exit code that has no meaning.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    QTemporaryDir installDir;
    QTemporaryDir workDir;
    QString tool;
};

} // namespace

TEST_F(VyrCaminho, PrintsOneLinePerCodeFromTheIniBesideIt)
{
    WriteIni(installDir.path(), "[VYR]\r\nServidor=localhost\r\nSO_ServidorTabDef=LINUX\r\n"
                                "Caminho_TabDef=/srv/dados/vyr7/\r\nPORTACON=3999\r\n"
                                "CaminhoDLLCON=/usr/lib/x86_64-linux-gnu/\r\nDLLCON=libfbclient.so.2\r\n");
    // A vyr.ini in the working directory must not be read.
    WriteIni(workDir.path(), "[VYR]\nPORTACON=1111\n");
    // Lines come out in argument order. DLLFB joins CaminhoDLLCON and DLLCON. TB joins Servidor,
    // PORTACON and Caminho_TabDef, with the marker upper-cased to VYR7 and TABDEF/ appended. PORTA
    // is the port alone, 3999, not the 1111 of the working directory.
    const Saida r = Exec({QStringLiteral("DLLFB"), QStringLiteral("TB"), QStringLiteral("PORTA")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QByteArray("/usr/lib/x86_64-linux-gnu/libfbclient.so.2\n"
                                "localhost/3999:/srv/dados/VYR7/TABDEF/\n"
                                "3999\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

TEST_F(VyrCaminho, WithoutIniTheDefaults)
{
    const Saida r = Exec({QStringLiteral("dllfb"), QStringLiteral("TB"), QStringLiteral("XX")});
    EXPECT_EQ(r.exitCode, 0);
    // With no vyr.ini, lower-case dllfb resolves like DLLFB. TB uses the default prefix over an
    // empty TabDef path, and the unknown XX still prints a line.
    EXPECT_EQ(r.out, QByteArray("C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\fbclient.dll\n"
                                "localhost/3050:\\TABDEF\\\n"
                                "\\TABDEF\\\n"));
}

// What an administrator sees of the profile reader's rules and of a vyr.ini that
// is no regular file: each row's vyr.ini, then "vyr-caminho TB PORTA".
TEST_F(VyrCaminho, ReadsTheIniAsTheSuitesOtherModulesDo)
{
    const QByteArray server = "Servidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\\n";
    const QByteArray defaults = "localhost/3050:\\TABDEF\\\n3050\n";
    struct Row {
        const char *name;
        std::function<void(const QString &)> make; // lays out vyr.ini at the path
        QByteArray expected;
    };
    auto ini = [this](const QByteArray &bytes) {
        return [this, bytes](const QString &) { WriteIni(installDir.path(), bytes); };
    };
    auto link = [](const char *target) {
        return [target](const QString &path) { EXPECT_TRUE(QFile::link(QString::fromLatin1(target), path)); };
    };
    const Row rows[] = {
        {"a port only in a second [VYR]", ini("[VYR]\n" + server + "[VYR]\nPORTACON=3051\n"),
         "SRV/3050:C:\\VYR7\\TABDEF\\\n3050\n"},
        {"a broken header inside [VYR]", ini("[VYR]\n[OUTRA\n" + server + "PORTACON=3051\n"),
         "SRV/3051:C:\\VYR7\\TABDEF\\\n3051\n"},
        {"[VYR without ]", ini("[VYR\n" + server), defaults},
        {"the port's line without =", ini("[VYR]\n" + server + "PORTACON\nPORTACON=3051\n"),
         "SRV/3050:C:\\VYR7\\TABDEF\\\n3050\n"},
        {"a NUL in the port", ini("[VYR]\n" + server + QByteArrayLiteral("PORTACON=3051\0 9\n")),
         "SRV/3051:C:\\VYR7\\TABDEF\\\n3051\n"},
        {"a FIFO", [](const QString &path) { EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         defaults},
        {"a link to /dev/zero", link("/dev/zero"), defaults},
    };
    const QString path = QDir(installDir.path()).filePath(QStringLiteral("vyr.ini"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The old vyr.ini is removed first because QFile::link and mkfifo need a free path.
        QFile::remove(path);
        row.make(path);
        const Saida r = Exec({QStringLiteral("TB"), QStringLiteral("PORTA")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, row.expected);
    }
}

TEST_F(VyrCaminho, OutputIsUtf8)
{
    WriteIni(installDir.path(), QByteArray("[VYR]\nCaminho_Base_Dados=/srv/Ação\xE2\x82\xAC/\n"));
    const Saida r = Exec({QStringLiteral("AP")});
    EXPECT_EQ(r.exitCode, 0);
    // The path's non-ASCII characters are printed as UTF-8.
    EXPECT_EQ(r.out, QStringLiteral("/srv/Ação€/\n").toUtf8());
}

TEST_F(VyrCaminho, AnExceptionGoesToStandardErrorWithExitCodeOne)
{
    WriteIni(installDir.path(), "[VYR]\nServidor=SRV\nDiretorio_Servidor=" + QFile::encodeName(installDir.path()) +
                                    "/\nAno=2015\n");
    // The first PORTA prints before BKAD fails, and the second PORTA never appears, so the run
    // stops at the first exception.
    const Saida r = Exec({QStringLiteral("PORTA"), QStringLiteral("BKAD"), QStringLiteral("PORTA")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QByteArray("3050\n"));
    EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("Não é possível criar o diretório: ") + installDir.path() +
                                            QStringLiteral("/SGB_DADOS\\BCK\\\n"));

    // Ano=2015 converts, so DADOS fails on its tail 'DOS' after the first two characters.
    const Saida year = Exec({QStringLiteral("DADOS")});
    EXPECT_EQ(year.exitCode, 1);
    EXPECT_EQ(year.err, QByteArray("'DOS' is not a valid integer value\n"));
}

TEST_F(VyrCaminho, WithoutCodesUsageAndExitCodeTwo)
{
    const Saida r = Exec({});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("usage: vyr-caminho CODE..."));
}
