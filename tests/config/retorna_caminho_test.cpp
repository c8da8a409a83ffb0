/*
 * Table-driven tests of RetornaCaminho, which reads the [VYR] section of an ini file and maps a
 * code to a path, connection string, port or library name, creating some directories on the way.
 * Each Caso writes the ini, makes any files and directories it needs first, calls with the code,
 * and compares either the result or the Erro message. It then checks which directories must or
 * must not exist. The fixture makes a fresh temporary directory the working directory, so relative
 * results land inside it, and restores the old one afterwards. A last test shows the file is read
 * again at each call.
 */
#include "config/retorna_caminho.h"

#include "platform/error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace {

// The library path returned when no ini key gives one, and its directory for the CDLLFB code.
const char DefaultDll[] = "C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\fbclient.dll";
const char DefaultDllDir[] = "C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\";
// A marker compared by string. Resolves writes no ini file for it, so RetornaCaminho finds none.
const char NoIni[] = "<no vyr.ini>";

// One call of RetornaCaminho. In every text "@" stands for the test's temporary
// directory, absolute and ending with '/'; the working directory is that directory,
// so relative paths such as "SGB_DADOS\BCK\" land there too.
struct Caso {
    const char *nome;
    const char *ini;      // the [VYR] lines of vyr.ini, or NoIni
    const char *codigo;
    const char *esperado; // the result; ignored when erro is set
    const char *erro = nullptr;          // the message raised instead of a result
    // Made with one mkdir each, one level at a time, so a parent must be listed before its child.
    std::vector<const char *> diretoriosAntes{};
    // Created empty; used to put a file where a directory is wanted.
    std::vector<const char *> arquivosAntes{};
    std::vector<const char *> existemDepois{};  // directories
    std::vector<const char *> ausentesDepois{}; // neither file nor directory
};

// gtest prints a failing parameter with this, showing the case name instead of the struct's bytes.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

// Server mode is chosen by a Servidor key. A base path is cut just after its first "VYR7", matched
// in any case and written upper-case; without it, the separator is doubled before the
// subdirectory. Codes are upper-cased but never trimmed, so a blank makes them unknown. DA and BA
// codes with a tail convert the tail and Ano to integers, raising the integer message. Ensure
// cases create their target under "@" and check it afterwards.
const Caso kCasos[] = {
    // No file: local mode, every default.
    {"NoIni_DLLFB", NoIni, "DLLFB", DefaultDll},
    {"NoIni_TB", NoIni, "TB", "localhost/3050:\\TABDEF\\"},
    {"NoIni_PORTA", NoIni, "PORTA", "3050"},
    {"NoIni_CDLLFB", NoIni, "CDLLFB", DefaultDllDir},
    {"NoIni_Unlisted", NoIni, "XYZ", "\\TABDEF\\"},
    {"NoIni_EmptyCode", NoIni, "", "\\TABDEF\\"},
    {"OtherSectionOnly", "[OUTRA]\nServidor=SRV\n", "TB", "localhost/3050:\\TABDEF\\"},
    {"KeyNamesAnyCase", "[vyr]\nSERVIDOR=SRV\ncaminho_base_dados=C:\\VYR7\\\n", "TB", "SRV/3050:C:\\VYR7\\TABDEF\\"},
    // The file read as the platform's profile reader reads it.
    {"SecondVyrSectionNotRead", "[VYR]\nServidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\\n[VYR]\nPORTACON=3051\n", "TB",
     "SRV/3050:C:\\VYR7\\TABDEF\\"},
    {"BrokenHeaderKeepsTheSection", "[VYR]\nServidor=SRV\n[OUTRA\nCaminho_Base_Dados=C:\\VYR7\\\n", "TB",
     "SRV/3050:C:\\VYR7\\TABDEF\\"},
    {"VyrWithoutBracketIsNoSection", "[VYR\nServidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\\n", "TB",
     "localhost/3050:\\TABDEF\\"},
    {"KeyLineWithoutEqualsGivesTheDefault", "[VYR]\nPORTACON\nPORTACON=3051\n", "PORTA", "3050"},
    {"KeyLineWithoutEqualsAfterTheValue", "[VYR]\nPORTACON=3051\nPORTACON\n", "PORTA", "3051"},

    // Server mode.
    {"Server_TB", "[VYR]\nServidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\\n", "TB", "SRV/3050:C:\\VYR7\\TABDEF\\"},
    {"Server_B", "[VYR]\nServidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\\n", "B", "SRV/3050:C:\\VYR7\\SGB_DADOS\\"},
    {"Server_LinuxTabDefMarkerUpperCased",
     "[VYR]\nServidor=SRV\nSO_ServidorTabDef=LINUX\nCaminho_TabDef=/opt/vyr7/dados/\n", "TB",
     "SRV/3050:/opt/VYR7/TABDEF/"},
    {"Server_TabDefLinuxMixedCaseKeepsBackslash",
     "[VYR]\nServidor=SRV\nSO_ServidorTabDef=Linux\nCaminho_TabDef=/opt/vyr7/dados/\n", "TB",
     "SRV/3050:/opt/VYR7\\TABDEF\\"},
    {"Server_BaseLinux", "[VYR]\nServidor=SRV\nSO_Servidor=LINUX\nCaminho_Base_Dados=/srv/VYR7/\n", "B",
     "SRV/3050:/srv/VYR7/SGB_DADOS/"},
    {"Server_BaseLowerLinuxKeepsBackslash",
     "[VYR]\nServidor=SRV\nSO_Servidor=linux\nCaminho_Base_Dados=/srv/VYR7/\n", "B",
     "SRV/3050:/srv/VYR7/SGB_DADOS\\"},
    {"Server_TabDefEmptyUsesLocalhost", "[VYR]\nServidor=SRV\nServidorTabDef=\nCaminho_Base_Dados=C:\\VYR7\\\n",
     "TB", "localhost/3050:C:\\VYR7\\TABDEF\\"},
    {"Server_D", "[VYR]\nServidor=SRV\nDiretorio_Servidor=\\\\srv\\VYR7\\\n", "D", "\\\\srv\\VYR7\\SGB_DADOS\\"},
    {"Server_TD", "[VYR]\nServidor=SRV\nDiretorio_Servidor=\\\\srv\\vyr7\\\n", "TD", "\\\\srv\\VYR7\\TABDEF\\"},
    {"Server_BK", "[VYR]\nServidor=SRV\nSO_Servidor=LINUX\nCaminho_Base_Dados=/srv/VYR7/\n", "BK",
     "/srv/VYR7/SGB_DADOS/"},
    {"Server_AP", "[VYR]\nServidor=SRV\nDiretorio_Servidor=\\\\srv\\VYR7\\\n", "AP", "\\\\srv\\VYR7\\"},
    {"Server_EXE", "[VYR]\nServidor=SRV\nDiretorio_Servidor=\\\\srv\\VYR7\\Dados\\\n", "EXE", "\\\\srv\\VYR7\\"},
    {"Server_PortFromIni", "[VYR]\nServidor=SRV\nPORTACON=3051\nCaminho_Base_Dados=C:\\VYR7\\\n", "TB",
     "SRV/3051:C:\\VYR7\\TABDEF\\"},
    {"Server_Unlisted", "[VYR]\nServidor=SRV\n", "XYZ", ""},
    {"Server_IMA", "[VYR]\nServidor=SRV\nCaminho_Base_Dados=@\nDiretorio_Servidor=@\n", "IMA", "", nullptr,
     {}, {}, {}, {"IMAGENS"}},
    {"Server_SB", "[VYR]\nServidor=SRV\nCaminho_Base_Dados=@\nDiretorio_Servidor=@\n", "SB", "", nullptr,
     {}, {}, {}, {"SGB_DADOS"}},
    {"Server_STB", "[VYR]\nServidor=SRV\nCaminho_Base_Dados=@VYR7\\\nDiretorio_Servidor=@VYR7\\\n", "STB", "",
     nullptr, {"VYR7"}, {}, {}, {"VYR7/TABDEF"}},
    {"Server_DLLFB", "[VYR]\nServidor=SRV\nCaminhoDLLCON=/usr/lib/\nDLLCON=libfbclient.so.2\n", "DLLFB",
     "/usr/lib/libfbclient.so.2"},
    {"Server_DLLFBWithoutSeparator", "[VYR]\nServidor=SRV\nCaminhoDLLCON=/usr/lib\nDLLCON=libfbclient.so.2\n",
     "DLLFB", "/usr/liblibfbclient.so.2"},
    {"Server_CDLLFB", "[VYR]\nServidor=SRV\nCaminhoDLLCON=/usr/lib/\n", "CDLLFB", "/usr/lib/"},
    {"Server_PORTA", "[VYR]\nServidor=SRV\nPORTACON=3051\n", "PORTA", "3051"},

    // Local mode.
    {"Local_TabDefServerSet", "[VYR]\nServidorTabDef=TDSRV\nCaminho_Base_Dados=C:\\VYR7\\\n", "TB",
     "TDSRV/3050:C:\\VYR7\\TABDEF\\"},
    {"Local_B", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "B", "localhost/3050:C:\\VYR7\\SGB_DADOS\\"},
    {"Local_D", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "D", "C:\\VYR7\\SGB_DADOS\\"},
    {"Local_BK", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "BK", "C:\\VYR7\\SGB_DADOS\\"},
    {"Local_TD", "[VYR]\nCaminho_TabDef=C:\\vyr7\\\n", "TD", "C:\\VYR7\\TABDEF\\"},
    {"Local_AP", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "AP", "C:\\VYR7\\"},
    {"Local_Unlisted", "[VYR]\nCaminho_Base_Dados=D:\\Sistemas\\VYR7\\Dados\\\n", "XYZ",
     "D:\\Sistemas\\VYR7\\TABDEF\\"},
    {"Local_DLLFBDefaults", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "dllfb", DefaultDll},

    // The marker cut.
    {"Marker_Deeper", "[VYR]\nCaminho_Base_Dados=D:\\Sistemas\\VYR7\\Dados\\\n", "EXE", "D:\\Sistemas\\VYR7\\"},
    {"Marker_Twice", "[VYR]\nCaminho_Base_Dados=D:\\VYR7\\X\\vyr7\\\n", "EXE", "D:\\VYR7\\"},
    {"Marker_AtStart", "[VYR]\nCaminho_Base_Dados=VYR7\\Dados\\\n", "EXE", "VYR7\\"},
    {"Marker_LowerCase", "[VYR]\nCaminho_Base_Dados=d:\\sistemas\\vYr7\\\n", "EXE", "d:\\sistemas\\VYR7\\"},
    {"Marker_CutShortAtEnd", "[VYR]\nCaminho_Base_Dados=D:\\VYR\n", "EXE", "D:\\VYR\\"},
    {"Marker_Absent_SeparatorDoubled", "[VYR]\nCaminho_Base_Dados=D:\\Dados\\\n", "TB",
     "localhost/3050:D:\\Dados\\\\TABDEF\\"},

    // The code: a-z upper-cased, never trimmed.
    {"Code_tb", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "tb", "localhost/3050:C:\\VYR7\\TABDEF\\"},
    {"Code_Tb", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "Tb", "localhost/3050:C:\\VYR7\\TABDEF\\"},
    {"Code_LeadingBlankLocal", "[VYR]\nCaminho_Base_Dados=D:\\Dados\\\n", " TB", "D:\\Dados\\\\TABDEF\\"},
    {"Code_LeadingBlankServer", "[VYR]\nServidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\\n", " TB", ""},
    {"Code_TrailingBlank", "[VYR]\nServidor=SRV\n", "PORTA ", ""},

    // The year check of the DA and BA families.
    {"Year_DA2015", "[VYR]\nAno=2015\nCaminho_Base_Dados=C:\\VYR7\\\n", "DA2015", "C:\\VYR7\\SGB_DADOS\\"},
    {"Year_da2015LowerCase", "[VYR]\nAno=2015\nCaminho_Base_Dados=C:\\VYR7\\\n", "da2015", "C:\\VYR7\\SGB_DADOS\\"},
    {"Year_DAAlone", "[VYR]\nAno=2015\nCaminho_Base_Dados=C:\\VYR7\\\n", "DA", "C:\\VYR7\\SGB_DADOS\\"},
    {"Year_BAServer", "[VYR]\nAno=2015\nServidor=SRV\nCaminho_Base_Dados=C:\\VYR7\\\n", "BA2014",
     "SRV/3050:C:\\VYR7\\SGB_DADOS\\"},
    {"Year_DAServer", "[VYR]\nAno=2015\nServidor=SRV\nDiretorio_Servidor=\\\\srv\\VYR7\\\n", "DA1",
     "\\\\srv\\VYR7\\SGB_DADOS\\"},
    {"Year_DADOSFails", "[VYR]\nAno=2015\nCaminho_Base_Dados=C:\\VYR7\\\n", "DADOS", "",
     "'DOS' is not a valid integer value"},
    {"Year_NoAnoFails", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "DA", "", "'' is not a valid integer value"},
    {"Year_AnoConvertedFirst", "[VYR]\nAno=2O15\n", "BAxyz", "", "'2O15' is not a valid integer value"},
    {"Year_ServerNoAnoFails", "[VYR]\nServidor=SRV\n", "BA", "", "'' is not a valid integer value"},
    {"Year_OneLetterIsNoFamily", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "D", "C:\\VYR7\\SGB_DADOS\\"},
    {"Year_BlankTailFails", "[VYR]\nAno=2015\n", "DA 2015", "", "' 2015' is not a valid integer value"},

    // Ensuring a directory.
    {"Ensure_BKADExists", "[VYR]\nServidor=SRV\nDiretorio_Servidor=@\n", "BKAD", "@SGB_DADOS\\BCK\\", nullptr,
     {"SGB_DADOS", "SGB_DADOS/BCK"}, {}, {"SGB_DADOS/BCK"}},
    {"Ensure_BKADCreated", "[VYR]\nServidor=SRV\nDiretorio_Servidor=@\n", "BKAD", "@SGB_DADOS\\BCK\\", nullptr,
     {"SGB_DADOS"}, {}, {"SGB_DADOS/BCK"}},
    {"Ensure_BKADMissingParent", "[VYR]\nServidor=SRV\nDiretorio_Servidor=@\n", "BKAD", "",
     "Não é possível criar o diretório: @SGB_DADOS\\BCK\\", {}, {}, {}, {"SGB_DADOS"}},
    {"Ensure_BKADFileInTheWay", "[VYR]\nServidor=SRV\nDiretorio_Servidor=@\n", "BKAD", "",
     "Não é possível criar o diretório: @SGB_DADOS\\BCK\\", {"SGB_DADOS"}, {"SGB_DADOS/BCK"}},
    {"Ensure_DriveLetterFails", "[VYR]\nServidor=SRV\nDiretorio_Servidor=C:\\VYR7\\\n", "BKAD", "",
     "Não é possível criar o diretório: C:\\VYR7\\SGB_DADOS\\BCK\\"},
    {"Ensure_RelativeAgainstWorkingDir", "[VYR]\n", "BKAD", "SGB_DADOS\\BCK\\", nullptr, {"SGB_DADOS"}, {},
     {"SGB_DADOS/BCK"}},
    {"Ensure_RelativeMissingParent", NoIni, "tpd", "", "Não é possível criar o diretório: SGB_DADOS\\TEMP\\"},
    {"Ensure_BKABServer", "[VYR]\nServidor=SRV\nAno=2015\nCaminho_Base_Dados=C:\\VYR7\\\nDiretorio_Servidor=@\n",
     "BKAB", "C:\\VYR7\\ARQ2015\\BCK\\", nullptr, {"SGB_DADOS"}, {}, {"SGB_DADOS/BCK"}},
    {"Ensure_BKABLocal", "[VYR]\nAno=2015\nCaminho_Base_Dados=@\n", "BKAB", "@SGB_DADOS\\BCK\\", nullptr,
     {"SGB_DADOS"}, {}, {"SGB_DADOS/BCK"}},
    {"Ensure_TPDServer", "[VYR]\nServidor=SRV\nDiretorio_Servidor=@\n", "TPD", "@SGB_DADOS\\TEMP\\", nullptr,
     {"SGB_DADOS"}, {}, {"SGB_DADOS/TEMP"}},
    {"Ensure_TPBServer",
     "[VYR]\nServidor=SRV\nSO_Servidor=LINUX\nCaminho_Base_Dados=/srv/VYR7/\nDiretorio_Servidor=@\n", "TPB",
     "/srv/VYR7/SGB_DADOS/TEMP/", nullptr, {"SGB_DADOS"}, {}, {"SGB_DADOS/TEMP"}},
    {"Ensure_DEServer", "[VYR]\nServidor=SRV\nDiretorio_Servidor=@\n", "DE", "@SGB_DADOS\\EXPORTA\\", nullptr,
     {"SGB_DADOS"}, {}, {"SGB_DADOS/EXPORTA"}},
    {"Ensure_DILocal", "[VYR]\nCaminho_Base_Dados=@\n", "DI", "@SGB_DADOS\\IMPORTA\\", nullptr, {"SGB_DADOS"}, {},
     {"SGB_DADOS/IMPORTA"}},
    {"Ensure_RTMServer", "[VYR]\nServidor=SRV\nDiretorio_Servidor=@\n", "RTM", "@RTM\\", nullptr, {}, {}, {"RTM"}},
    {"Ensure_RTMSSE", "[VYR]\nServidor=SRV\nDiretorio_SSE=@sse\\\n", "RTMSSE", "@sse\\RTM\\", nullptr, {"sse"}, {},
     {"sse/RTM"}},
    {"Ensure_RPTServer", "[VYR]\nServidor=SRV\nSO_Servidor=LINUX\nDiretorio_Servidor=@\n", "RPT", "@Relatorios/",
     nullptr, {}, {}, {"Relatorios"}},
    {"Ensure_RPTLocal", "[VYR]\nCaminho_Base_Dados=@\n", "RPT", "localhost/3050:@\\Relatorios\\", nullptr, {}, {},
     {"Relatorios"}},
    {"Ensure_RPTLocalDriveLetter", "[VYR]\nCaminho_Base_Dados=C:\\VYR7\\\n", "RPT", "",
     "Não é possível criar o diretório: C:\\VYR7\\Relatorios\\"},
    {"Ensure_IMALocal", "[VYR]\nCaminho_Base_Dados=@\n", "IMA", "@IMAGENS\\", nullptr, {}, {}, {"IMAGENS"}},
    // SB ensures SGB_DADOS without its trailing separator: the message names it so.
    {"Ensure_SBLocalFileInTheWay", "[VYR]\nCaminho_Base_Dados=@\n", "SB", "",
     "Não é possível criar o diretório: @SGB_DADOS", {}, {"SGB_DADOS"}},
    {"Ensure_SBLocalCreated", "[VYR]\nCaminho_Base_Dados=@\n", "SB", "localhost/3050:@SGB_DADOS\\", nullptr, {}, {},
     {"SGB_DADOS"}},
    {"Ensure_STBLocal", "[VYR]\nCaminho_Base_Dados=@vyr7\\\n", "STB", "localhost/3050:@VYR7\\TABDEF\\", nullptr,
     {"VYR7"}, {}, {"VYR7/TABDEF"}},
    {"Ensure_TBNeverTouchesDisk", "[VYR]\nCaminho_Base_Dados=@\n", "TB", "localhost/3050:@\\TABDEF\\", nullptr, {},
     {}, {}, {"TABDEF", "SGB_DADOS"}},
};

// Every '@' becomes the temporary directory, which ends with '/'. For example, "@SGB_DADOS\\"
// becomes an absolute path with that one '/'.
QString Sub(const char *text, const QString &tmp)
{
    return QString::fromUtf8(text).replace(u'@', tmp);
}

class RetornaCaminhoCaso : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // canonicalPath resolves links, so "@" stands for the same form of the directory that
        // relative paths resolve against once it is the working directory.
        tmp = QDir(dir.path()).canonicalPath() + u'/';
        oldCwd = QDir::currentPath();
        // If changing the working directory fails, the case stops here rather than creating files
        // elsewhere.
        ASSERT_TRUE(QDir::setCurrent(tmp));
    }
    // TearDown runs before the members are destroyed, so the working directory leaves the
    // temporary directory before it is removed.
    void TearDown() override { QDir::setCurrent(oldCwd); }

    QTemporaryDir dir;
    QString tmp;
    QString oldCwd;
};

TEST_P(RetornaCaminhoCaso, Resolves)
{
    const Caso &c = GetParam();
    // Names are relative to tmp and are made in the listed order.
    for (const char *d : c.diretoriosAntes)
        ASSERT_TRUE(QDir(tmp).mkdir(QString::fromUtf8(d))) << d;
    for (const char *f : c.arquivosAntes) {
        // Opening for writing creates the empty file, which is closed when `file` leaves scope.
        QFile file(tmp + QString::fromUtf8(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f;
    }
    const QString ini = tmp + QStringLiteral("vyr.ini");
    if (std::string(c.ini) != NoIni) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The ini content is written as UTF-8 with "@" replaced, so the keys can hold absolute
        // paths inside the temporary directory.
        file.write(Sub(c.ini, tmp).toUtf8());
    }

    const QString codigo = QString::fromUtf8(c.codigo);
    // A case with an error must throw. Any returned value is reported as the failure, and the
    // message is compared after the same "@" replacement.
    if (c.erro) {
        const QString esperado = Sub(c.erro, tmp);
        try {
            const QString got = vyr::RetornaCaminho(codigo, ini);
            ADD_FAILURE() << "no exception; result " << got.toStdString();
        } catch (const vyr::Erro &e) {
            EXPECT_EQ(e.message(), esperado);
        }
    } else {
        EXPECT_EQ(vyr::RetornaCaminho(codigo, ini), Sub(c.esperado, tmp));
    }
    // The directory checks run after both branches, so a failing case can also prove that nothing
    // was created.
    for (const char *d : c.existemDepois)
        EXPECT_TRUE(QFileInfo(tmp + QString::fromUtf8(d)).isDir()) << d;
    for (const char *d : c.ausentesDepois)
        EXPECT_FALSE(QFileInfo::exists(tmp + QString::fromUtf8(d))) << d;
}

// Each instance is named after its case's nome, which must therefore be a valid, unique test name.
INSTANTIATE_TEST_SUITE_P(Casos, RetornaCaminhoCaso, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso> &info) { return std::string(info.param.nome); });

// Nothing from the file is kept between calls: each edit shows at the next call, and once the file
// is removed the default port 3050 comes back.
TEST(RetornaCaminho, AnEditTakesEffectAtTheNextCall)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("vyr.ini"));
    auto write = [&](const QByteArray &bytes) {
        QFile f(ini);
        // Truncate replaces the whole content on each write.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write("[VYR]\nPORTACON=3051\n");
    EXPECT_EQ(vyr::RetornaCaminho(QStringLiteral("PORTA"), ini), QStringLiteral("3051"));
    write("[VYR]\nPORTACON=3052\n");
    EXPECT_EQ(vyr::RetornaCaminho(QStringLiteral("PORTA"), ini), QStringLiteral("3052"));
    QFile::remove(ini);
    EXPECT_EQ(vyr::RetornaCaminho(QStringLiteral("PORTA"), ini), QStringLiteral("3050"));
}

} // namespace
