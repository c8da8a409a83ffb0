// The catalogue chain against the real private Firebird server: each test makes its
// own TABDEF.FDB under <temp>/VYR7/TABDEF/ and its own vyr.ini (server mode, Linux
// separators) pointing at it.
#include "catalogue/catalogo.h"

#include "platform/error.h"
#include "tests/support/firebird_test_db.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <memory>

using vyr::Catalogo;
using vyr::SqlBase;
using vyr::SqlOrdem;
namespace t = vyr::test;

namespace {

// Values TestServerIni writes into vyr.ini. port has no default and must always be given. The
// client library defaults to libfbclient.so.2 in the system's x86_64 library directory.
struct IniValues {
    QString port;
    QString dllDir = QStringLiteral("/usr/lib/x86_64-linux-gnu/");
    QString dll = QStringLiteral("libfbclient.so.2");
};

class CatalogueDb : public ::testing::Test {
protected:
    // Each test gets its own temporary directory, with the suite root at <tmp>/VYR7/. The ini
    // starts out pointing at the test server, so a test only rewrites it when it wants to break
    // something.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_port = t::TestFbPort();
        m_suite = m_dir.path() + QStringLiteral("/VYR7/");
        WriteIni(IniValues{m_port});
    }

    // The database path lies under the suite root. It is the same path the DataBase parameter must
    // name.
    QString DbFile() const { return m_suite + QStringLiteral("TABDEF/TABDEF.FDB"); }
    QString IniFile() const { return m_dir.path() + QStringLiteral("/vyr.ini"); }

    // Truncate replaces the previous file whole. The catalogue reads the ini only when it
    // connects, so a rewrite affects only the next connection.
    void WriteIni(const IniValues &v)
    {
        QFile f(IniFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(t::TestServerIni(m_suite, v.port, v.dllDir, v.dll));
    }

    // MenusTableSql creates the table, and rowsSql runs in the same script right after it. rowsSql
    // may be empty.
    void MakeMenus(const QString &rowsSql) { t::MakeTestDatabase(DbFile(), t::MenusTableSql() + rowsSql); }

    // Kept on the heap so a test can destroy it early and watch its attachment end.
    std::unique_ptr<Catalogo> NewCatalogo()
    {
        auto c = std::make_unique<Catalogo>();
        c->SetIniFile(IniFile());
        return c;
    }

    // The message of the Erro a reload raises (fails the test when none).
    static QString ReloadError(Catalogo &c, const QString &filter = QString())
    {
        // Recarrega reports failure by throwing vyr::Erro. When it returns normally, ADD_FAILURE
        // records the problem, and the empty string it gives makes the caller's own checks fail as
        // well.
        try {
            c.Recarrega(filter);
        } catch (const vyr::Erro &e) {
            return e.message();
        }
        ADD_FAILURE() << "the reload did not fail";
        return QString();
    }

    // User attachments other than the asking one, and their transactions.
    int OtherAttachments()
    {
        // The count runs in a separate SQL session, which is itself a user attachment. Excluding
        // current_connection leaves the catalogue's attachments, and system flag 0 leaves out the
        // server's own.
        return Count(QStringLiteral("select count(*) from MON$ATTACHMENTS a where a.MON$SYSTEM_FLAG = 0 "
                                    "and a.MON$ATTACHMENT_ID <> current_connection"));
    }
    int OtherTransactions()
    {
        return Count(QStringLiteral("select count(*) from MON$TRANSACTIONS t join MON$ATTACHMENTS a "
                                    "on a.MON$ATTACHMENT_ID = t.MON$ATTACHMENT_ID where a.MON$SYSTEM_FLAG = 0 "
                                    "and a.MON$ATTACHMENT_ID <> current_connection"));
    }
    int Count(const QString &select)
    {
        // "set heading off" leaves only the number in the output. Output that is not a number
        // reads as 0.
        return t::RunSql(DbFile(), QStringLiteral("set heading off; ") + select + QStringLiteral(";")).trimmed().toInt();
    }

    QTemporaryDir m_dir;
    QString m_port;
    QString m_suite;
};

// Rows inserted out of order; the memos carry accents and the euro sign, one map is
// NULL, one is long enough to need several segments, and the picture holds every byte.
const char *const kRows = R"SQL(
insert into MENUS values (3, 'CASTIVO', 'Empenho Ordinário', 20, 'actEmpenho', 'mnu0201',
  'Movimentação > Empenhos > Empenho Ordinário', null, null);
insert into MENUS values (1, 'BRUNDELA', 'Preço Público (€)', 7, 'actPreco', 'mnu0101',
  'Lançamentos > Taxas > Preço Público (€)', null, 'Mapa: Lançamentos, Taxas — “Preço” €');
insert into MENUS values (2, 'BRUNDELA', 'Pessoa Física', -5, null, null,
  'Cadastros > Contribuintes > Pessoa Física', x'%1', '');
set term ^ ;
execute block as
  declare m blob sub_type text = '';
  declare v varchar(8000) = '';
  declare i integer = 0;
begin
  -- In pieces: every blob concatenation copies the whole blob.
  while (i < 4000) do
  begin
    v = v || 'Ação nº ' || lpad(i, 4, '0') || ' €' || ascii_char(10);
    i = i + 1;
    if (mod(i, 250) = 0) then
    begin
      m = m || v;
      v = '';
    end
  end
  insert into MENUS values (4, 'CASTIVO', 'Balanço', 10, '', 'x', 'L', null, :m);
end^
set term ; ^
)SQL";

// The byte values 0 to 255 in order. Their hex fills the x'%1' literal in kRows, so the picture
// column round-trips every possible byte.
QByteArray AllBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

// Rebuilds in C++ the memo text that the execute block in kRows generates: 4000 lines, each with a
// four-digit number padded with zeros. Since the block appends in batches of 250, this string
// checks that the batches join with nothing lost.
QString LongMap()
{
    QString m;
    for (int i = 0; i < 4000; ++i)
        m += QStringLiteral("Ação nº %1 €\n").arg(i, 4, 10, QLatin1Char('0'));
    return m;
}

} // namespace

TEST_F(CatalogueDb, LoadsEveryRowInTheStatementsOrderWithEveryFieldsValueAndType)
{
    // The only %1 in kRows is the picture literal, and it receives the hex of AllBytes.
    MakeMenus(QString::fromUtf8(kRows).arg(QString::fromLatin1(AllBytes().toHex())));
    auto c = NewCatalogo();
    c->Recarrega(QString());

    auto *cds = c->cdsAjuda();
    ASSERT_TRUE(cds->Active());
    // The default statement sorts by module, then by action number, so the order the rows were
    // inserted does not matter.
    EXPECT_EQ(c->sqlAjuda()->CommandText(), "select * from MENUS order by MODULO_MNU, IDACAO_MNU");
    ASSERT_EQ(cds->RecordCount(), 4);

    QStringList names;
    for (const auto &f : cds->Fields())
        names << f.name;
    // The data set's field order is fixed. The grid's first three headers below follow it.
    EXPECT_EQ(names, (QStringList{"MODULO_MNU", "DESCRMENU_MNU", "LOCALIZADOR_MNU", "COD_MNU", "IDACAO_MNU",
                                  "ACAOMENU_MNU", "IDMENU_MNU", "IMAGEM_MNU", "MAPA_MNU"}));

    // By module, then action number: 2 (-5), 1 (7), 4 (10), 3 (20).
    QList<int> keys;
    for (int r = 0; r < 4; ++r)
        keys << cds->Value(r, cds->FieldIndex("COD_MNU")).toInt();
    EXPECT_EQ(keys, (QList<int>{2, 1, 4, 3}));

    // The set opens on the first row. That row has '' as its memo, and NULL in its action name and
    // menu id.
    EXPECT_EQ(cds->RecNo(), 0);
    EXPECT_EQ(cds->AsString("MODULO_MNU"), "BRUNDELA");
    EXPECT_EQ(cds->AsString("DESCRMENU_MNU"), "Pessoa Física");
    EXPECT_EQ(cds->AsInteger("IDACAO_MNU"), -5);
    EXPECT_EQ(cds->FieldByName("IDACAO_MNU").typeId(), QMetaType::Int);
    EXPECT_EQ(cds->FieldByName("COD_MNU").typeId(), QMetaType::Int);
    EXPECT_TRUE(cds->FieldByName("ACAOMENU_MNU").isNull());
    EXPECT_TRUE(cds->FieldByName("IDMENU_MNU").isNull());
    EXPECT_EQ(cds->FieldByName("LOCALIZADOR_MNU").typeId(), QMetaType::QString);
    EXPECT_EQ(cds->AsString("LOCALIZADOR_MNU"), "Cadastros > Contribuintes > Pessoa Física");
    EXPECT_EQ(cds->FieldByName("IMAGEM_MNU").typeId(), QMetaType::QByteArray);
    EXPECT_EQ(cds->FieldByName("IMAGEM_MNU").toByteArray(), AllBytes());
    EXPECT_FALSE(cds->FieldByName("MAPA_MNU").isNull());   // an empty memo is not NULL
    EXPECT_EQ(cds->AsString("MAPA_MNU"), "");

    cds->Next();
    EXPECT_EQ(cds->AsString("DESCRMENU_MNU"), "Preço Público (€)");
    EXPECT_EQ(cds->AsString("LOCALIZADOR_MNU"), "Lançamentos > Taxas > Preço Público (€)");
    EXPECT_EQ(cds->AsString("MAPA_MNU"), "Mapa: Lançamentos, Taxas — “Preço” €");
    EXPECT_EQ(cds->FieldByName("MAPA_MNU").typeId(), QMetaType::QString);
    EXPECT_EQ(cds->AsString("ACAOMENU_MNU"), "actPreco");
    EXPECT_EQ(cds->AsString("IDMENU_MNU"), "mnu0101");
    // This row was inserted with a NULL picture.
    EXPECT_TRUE(cds->FieldByName("IMAGEM_MNU").isNull());

    cds->Next();
    EXPECT_EQ(cds->AsString("MAPA_MNU"), LongMap());   // about 60,000 bytes: many segments
    EXPECT_EQ(cds->AsString("ACAOMENU_MNU"), "");

    cds->Next();
    EXPECT_EQ(cds->AsString("MODULO_MNU"), "CASTIVO");
    EXPECT_EQ(cds->AsInteger("IDACAO_MNU"), 20);
    // A NULL memo also reads as "" through AsString. Only isNull tells it apart from the empty
    // memo of the first row.
    EXPECT_TRUE(cds->FieldByName("MAPA_MNU").isNull());
    EXPECT_EQ(cds->AsString("MAPA_MNU"), "");

    // The grid's view of it.
    auto *ds = c->dsAjuda();
    // dsAjuda is the grid's model over the same set. Row 1, column 1 is the second record's
    // DESCRMENU_MNU.
    ASSERT_EQ(ds->rowCount(), 4);
    EXPECT_EQ(ds->headerData(0, Qt::Horizontal).toString(), "Módulo");
    EXPECT_EQ(ds->headerData(1, Qt::Horizontal).toString(), "Menu");
    EXPECT_EQ(ds->headerData(2, Qt::Horizontal).toString(), "Localizador");
    EXPECT_EQ(ds->data(ds->index(1, 1)).toString(), "Preço Público (€)");
}

TEST_F(CatalogueDb, FilterTextTravelsInWin1252)
{
    MakeMenus(QString::fromUtf8(kRows).arg(QString::fromLatin1(AllBytes().toHex())));
    auto c = NewCatalogo();
    // The filter is appended to the statement. Its 'Ú' and '€' must reach the server in WIN1252
    // for the match to work. CONTAINING ignores case, so the upper-case text finds 'Público' in
    // row 1 alone.
    c->Recarrega(QStringLiteral(" WHERE DESCRMENU_MNU CONTAINING 'PÚBLICO (€)' "));
    ASSERT_EQ(c->cdsAjuda()->RecordCount(), 1);
    EXPECT_EQ(c->cdsAjuda()->AsInteger("COD_MNU"), 1);
    // A character the code page cannot carry goes as '?', a literal character: no match.
    c->Recarrega(QStringLiteral(" WHERE DESCRMENU_MNU CONTAINING 'Ω' "));
    // A filter that matches nothing still leaves the set open, just empty.
    EXPECT_TRUE(c->cdsAjuda()->Active());
    EXPECT_TRUE(c->cdsAjuda()->IsEmpty());
}

TEST_F(CatalogueDb, AnEmptyTableLoadsAnOpenEmptySet)
{
    // An empty table still gives an active set. RecNo is -1 for no current row, and the model
    // still reports all nine columns.
    MakeMenus(QString());
    auto c = NewCatalogo();
    c->Recarrega(QString());
    EXPECT_TRUE(c->cdsAjuda()->Active());
    EXPECT_TRUE(c->cdsAjuda()->IsEmpty());
    EXPECT_EQ(c->cdsAjuda()->RecNo(), -1);
    EXPECT_EQ(c->dsAjuda()->rowCount(), 0);
    EXPECT_EQ(c->dsAjuda()->columnCount(), 9);
}

TEST_F(CatalogueDb, TheDataSetReadsEveryColumnTypeOfItsStatement)
{
    MakeMenus(QString());
    auto c = NewCatalogo();
    // The statement is set directly and run through Fetch, without Recarrega. RDB$DATABASE has one
    // row, so exactly one row comes back.
    c->sqlAjuda()->SetCommandText(QStringLiteral(
        "select cast(-3 as smallint) S, cast(12.34 as numeric(4,2)) NS, cast(123456 as integer) L, "
        "cast(-12.3456 as numeric(9,4)) NL, cast(1234567890123 as bigint) B, cast(-12.345 as numeric(15,3)) NB, "
        "cast(1.5 as float) F, cast(2.25 as double precision) D, date '2024-02-29' DT, "
        "time '13:14:15.1234' TM, timestamp '2024-02-29 23:59:58.5' TS, true BO, cast('aç' as char(4)) C, "
        "cast('x€' as varchar(5)) V, cast(null as integer) NU from RDB$DATABASE"));
    const vyr::DataPacket p = c->sqlAjuda()->Fetch();

    QStringList names;
    for (const auto &f : p.fields)
        names << f.name;
    EXPECT_EQ(names, (QStringList{"S", "NS", "L", "NL", "B", "NB", "F", "D", "DT", "TM", "TS", "BO", "C", "V", "NU"}));
    ASSERT_EQ(p.rows.size(), 1u);
    const vyr::Row &r = p.rows[0];
    ASSERT_EQ(r.size(), 15u);

    struct Case {
        const char *name;
        QMetaType::Type type;
    };
    // Scaled numerics become Double whatever their storage width. Plain integers go by width:
    // smallint and integer become Int, bigint becomes LongLong. The NULL column is left out here
    // and is checked only for its nullness.
    const Case types[] = {{"S", QMetaType::Int},       {"NS", QMetaType::Double},   {"L", QMetaType::Int},
                          {"NL", QMetaType::Double},   {"B", QMetaType::LongLong},  {"NB", QMetaType::Double},
                          {"F", QMetaType::Double},    {"D", QMetaType::Double},    {"DT", QMetaType::QDate},
                          {"TM", QMetaType::QTime},    {"TS", QMetaType::QDateTime}, {"BO", QMetaType::Bool},
                          {"C", QMetaType::QString},   {"V", QMetaType::QString}};
    for (std::size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(r[i].typeId(), int(types[i].type)) << types[i].name;

    EXPECT_EQ(r[0].toInt(), -3);
    EXPECT_NEAR(r[1].toDouble(), 12.34, 1e-9);
    EXPECT_EQ(r[2].toInt(), 123456);
    EXPECT_NEAR(r[3].toDouble(), -12.3456, 1e-9);
    EXPECT_EQ(r[4].toLongLong(), 1234567890123LL);
    EXPECT_NEAR(r[5].toDouble(), -12.345, 1e-9);
    EXPECT_EQ(r[6].toDouble(), 1.5);
    EXPECT_EQ(r[7].toDouble(), 2.25);
    EXPECT_EQ(r[8].toDate(), QDate(2024, 2, 29));
    // The time's fourth fraction digit is dropped: .1234 is read as 123 ms. The timestamp's .5 is
    // read as 500 ms.
    EXPECT_EQ(r[9].toTime(), QTime(13, 14, 15, 123));
    EXPECT_EQ(r[10].toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 500)));
    EXPECT_EQ(r[11].toBool(), true);
    EXPECT_EQ(r[12].toString(), "aç  ");   // CHAR keeps its blanks
    EXPECT_EQ(r[13].toString(), "x€");
    EXPECT_TRUE(r[14].isNull());
}

TEST_F(CatalogueDb, ConnectionParametersInOrderAndReadOnlyWhenConnecting)
{
    MakeMenus(QStringLiteral("insert into MENUS values (1, 'DUMERA', 'Férias', 1, null, null, 'x', null, null);"));
    auto c = NewCatalogo();
    EXPECT_FALSE(c->Conexao()->Connected());   // nothing connects before the first load
    EXPECT_EQ(c->BeforeConnectCount(), 0);

    // The first load runs the before-connect step once. The parameters must come in this order,
    // VendorLib joining the ini's directory and file name, and DataBase written as host/port:path.
    c->Recarrega(QString());
    EXPECT_EQ(c->BeforeConnectCount(), 1);
    EXPECT_TRUE(c->Conexao()->Connected());
    const QList<QPair<QString, QString>> expected = {
        {"VendorLib", "/usr/lib/x86_64-linux-gnu/libfbclient.so.2"},
        {"User_Name", "SYSDBA"},
        {"Password", "vendaloro"},
        {"SQLDialect", "3"},
        {"ServerCharSet", "WIN1252"},
        {"DataBase", QStringLiteral("localhost/%1:%2").arg(m_port, m_suite + "TABDEF/TABDEF.FDB")},
    };
    EXPECT_EQ(c->Conexao()->Params(), expected);

    // vyr.ini now names a port where nothing listens: the open connection does not read it again.
    WriteIni(IniValues{QStringLiteral("1")});
    c->Recarrega(QStringLiteral(" WHERE DESCRMENU_MNU CONTAINING 'FÉRIAS' "));
    EXPECT_EQ(c->BeforeConnectCount(), 1);
    EXPECT_EQ(c->cdsAjuda()->RecordCount(), 1);
    EXPECT_EQ(c->Conexao()->Params(), expected);

    // Closed again, the next load connects again and reads the file afresh.
    c->Conexao()->Close();
    const QString message = ReloadError(*c);
    EXPECT_EQ(c->BeforeConnectCount(), 2);
    EXPECT_TRUE(message.contains("localhost:1") || message.contains("network")) << message.toStdString();
    EXPECT_EQ(c->Conexao()->Param("DataBase"), QStringLiteral("localhost/1:%1TABDEF/TABDEF.FDB").arg(m_suite));
    EXPECT_FALSE(c->Conexao()->Connected());
}

TEST_F(CatalogueDb, NoTransactionIsLeftOpenAndTheAttachmentEndsWithTheChain)
{
    // Two loads and then a failing one. Between loads the catalogue keeps one attachment open but
    // leaves no transaction open.
    MakeMenus(QString::fromUtf8(kRows).arg(QString::fromLatin1(AllBytes().toHex())));
    auto c = NewCatalogo();
    c->Recarrega(QString());
    c->Recarrega(QStringLiteral(" WHERE COD_MNU = 1 "));
    EXPECT_EQ(OtherAttachments(), 1);   // ours, kept open
    EXPECT_EQ(OtherTransactions(), 0);
    EXPECT_FALSE(ReloadError(*c, QStringLiteral(" WHERE NAO_EXISTE = 1 ")).isEmpty());
    EXPECT_EQ(OtherTransactions(), 0);   // rolled back
    // Destroying the catalogue must also end its attachment.
    c.reset();
    EXPECT_EQ(OtherAttachments(), 0);
}

TEST_F(CatalogueDb, ARejectedStatementClosesTheSetAndKeepsTheConnection)
{
    MakeMenus(QString::fromUtf8(kRows).arg(QString::fromLatin1(AllBytes().toHex())));
    auto c = NewCatalogo();
    c->Recarrega(QString());
    ASSERT_TRUE(c->cdsAjuda()->Active());

    // A filter with a quote left open, as a broken WHERE clause would be.
    const QString message = ReloadError(*c, QStringLiteral(" WHERE DESCRMENU_MNU = 'x "));
    EXPECT_TRUE(message.contains("Dynamic SQL Error")) << message.toStdString();
    EXPECT_FALSE(c->cdsAjuda()->Active());
    EXPECT_EQ(c->dsAjuda()->rowCount(), 0);
    EXPECT_TRUE(c->Conexao()->Connected());

    c->Recarrega(QString());
    EXPECT_EQ(c->cdsAjuda()->RecordCount(), 4);
    EXPECT_EQ(c->BeforeConnectCount(), 1);
}

TEST_F(CatalogueDb, EachFailureRaisesTheDriversMessageAndLeavesTheSetClosed)
{
    // A file that exists but holds text, to be named in the ini as the client library.
    const QString notALibrary = m_dir.path() + "/lib/fbclient.dll";
    QDir().mkpath(m_dir.path() + "/lib");
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a shared library\n");
    }
    const QString table = QStringLiteral("insert into MENUS values (1, 'A', 'B', 1, null, null, null, null, null);");

    // Each case prepares one failure and returns the text the error message must contain. Before
    // every case the loop removes the database and writes a good ini, so "database file missing"
    // needs no setup of its own.
    const std::vector<std::pair<const char *, std::function<QString(Catalogo &)>>> cases = {
        {"client library file is no library",
         [&](Catalogo &) {
             MakeMenus(table);
             WriteIni(IniValues{m_port, m_dir.path() + "/lib/", "fbclient.dll"});
             return notALibrary;
         }},
        {"client library missing altogether",
         [&](Catalogo &c) {
             MakeMenus(table);
             WriteIni(IniValues{m_port, "C:\\Arquivos de programas\\Firebird\\", "fbclient.dll"});
             // The Windows path in the ini does not exist here, so the fallback library is used.
             // Naming a missing fallback keeps the load failing, and the message names that file.
             c.Conexao()->SetFallbackLibrary("libfbclient-ausente.so.9");
             return QStringLiteral("libfbclient-ausente.so.9");
         }},
        {"client library named by a Linux path that does not exist",
         [&](Catalogo &) {
             MakeMenus(table);
             WriteIni(IniValues{m_port, m_dir.path() + "/firebird/lib/", "libfbclient.so.2"});
             return m_dir.path() + "/firebird/lib/libfbclient.so.2";
         }},
        {"nothing listening on the port",
         [&](Catalogo &) {
             MakeMenus(table);
             WriteIni(IniValues{t::DeadPort()});
             return QStringLiteral("Unable to complete network request");
         }},
        {"database file missing",
         [&](Catalogo &) { return QStringLiteral("TABDEF.FDB"); }},
        {"table missing",
         [&](Catalogo &) {
             t::MakeTestDatabase(DbFile(), "create table OUTRA (X integer);");
             return QStringLiteral("MENUS");
         }},
        {"column missing",
         [&](Catalogo &) {
             t::MakeTestDatabase(DbFile(), "create table MENUS (MODULO_MNU varchar(25), DESCRMENU_MNU varchar(70), "
                                           "LOCALIZADOR_MNU blob sub_type text, COD_MNU integer, IDACAO_MNU integer, "
                                           "ACAOMENU_MNU varchar(100), IDMENU_MNU varchar(10), "
                                           "IMAGEM_MNU blob sub_type binary);");
             return QStringLiteral("MAPA_MNU");
         }},
    };
    for (const auto &[name, arrange] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(DbFile());
        WriteIni(IniValues{m_port});
        Catalogo c;
        c.SetIniFile(IniFile());
        const QString expected = arrange(c);
        const QString message = ReloadError(c);
        EXPECT_TRUE(message.contains(expected)) << message.toStdString();
        EXPECT_FALSE(c.cdsAjuda()->Active());
        EXPECT_EQ(c.dsAjuda()->rowCount(), 0);
        // Only the two schema cases fail after the connection is made. Every other case fails
        // while connecting, so no connection may remain.
        const bool connectFailure = name != std::string("table missing") && name != std::string("column missing");
        EXPECT_EQ(c.Conexao()->Connected(), !connectFailure);
        // The same load again fails the same way: nothing was left half-open.
        EXPECT_FALSE(ReloadError(c).isEmpty());
        EXPECT_FALSE(c.cdsAjuda()->Active());
    }
}

TEST_F(CatalogueDb, AWindowsClientLibraryPathThatIsNotHereLoadsThroughTheSystemsLibrary)
{
    MakeMenus(QStringLiteral("insert into MENUS values (1, 'A', 'B', 1, null, null, null, null, null);"));
    WriteIni(IniValues{m_port, "C:\\Arquivos de programas\\Firebird\\", "fbclient.dll"});
    auto c = NewCatalogo();
    c->Recarrega(QString());
    EXPECT_EQ(c->cdsAjuda()->RecordCount(), 1);
}

TEST_F(CatalogueDb, TheDemoCatalogueCoversTheNineModules)
{
    QProcess make;
    make.setProcessChannelMode(QProcess::MergedChannels);
    // The make-tabdef script builds the demo catalogue on the test server's port and is given up
    // to 120 s. Its merged output is shown if it fails.
    make.start(t::SourceDir() + "/scripts/make-tabdef", {"--demo", "--port", m_port, DbFile()});
    ASSERT_TRUE(make.waitForFinished(120000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAll().toStdString();

    auto c = NewCatalogo();
    c->Recarrega(QString());
    auto *cds = c->cdsAjuda();
    EXPECT_GE(cds->RecordCount(), 300);
    QStringList modules;
    int pictures = 0;
    QString lastModule;
    int lastAction = INT_MIN;
    // The loop breaks after the last record, so it ends whether or not Next past the end makes
    // RecNo negative.
    for (cds->First(); cds->RecNo() >= 0; cds->Next()) {
        const QString module = cds->AsString("MODULO_MNU");
        const int action = cds->AsInteger("IDACAO_MNU");
        // No row may come before the one above it: modules ascend, and action numbers do not
        // decrease within a module. Any module compares greater than the empty starting value.
        EXPECT_TRUE(module > lastModule || (module == lastModule && action >= lastAction));
        if (module != lastModule)
            modules << module;
        lastModule = module;
        lastAction = action;
        EXPECT_TRUE(cds->AsString("LOCALIZADOR_MNU").contains(" > "));
        EXPECT_FALSE(cds->AsString("MAPA_MNU").isEmpty());
        if (!cds->FieldByName("IMAGEM_MNU").isNull()) {
            ++pictures;
            // A picture, where present, must begin with the bytes FF D8.
            EXPECT_TRUE(cds->FieldByName("IMAGEM_MNU").toByteArray().startsWith("\xFF\xD8"));
        }
        if (cds->RecNo() == cds->RecordCount() - 1)
            break;
    }
    EXPECT_EQ(modules, (QStringList{"BRUNDELA", "CASTIVO", "DUMERA", "ESPALTO", "FURNIVA", "GARDELO", "HOLMIRA",
                                    "IRMANTO", "PRINCIPAL"}));
    EXPECT_GT(pictures, 0);
    // CONTAINING ignores case, so the upper-case 'FÍSICA' must match more than one demo row.
    c->Recarrega(QStringLiteral(" WHERE DESCRMENU_MNU CONTAINING 'FÍSICA' "));
    EXPECT_GT(c->cdsAjuda()->RecordCount(), 1);
}
