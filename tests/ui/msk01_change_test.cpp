// The search box: one reload per edit, in upper case, with the statement the
// search filter builds; each statement runs on the server.
#include "tests/ui/window_fixture.h"

#include "catalogue/search_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

namespace vyr::test {
namespace {

// Tests the search box msk01 on the main window, with the catalogue on the test server. Typing,
// pasting and setting text each reload the record set once per edit. The box's text is
// upper-cased, and the statement is "select * from MENUS " followed by MontaFiltro of that text
// and the order clause. SetUp opens the window on ThreeModules and focuses the box. Expected
// rebuilds the statement a reload should carry, and Captions reads what the grid lists.
// SearchOnServer reuses this fixture over a table of typed texts: each must load without an error,
// and a further search must still work afterwards.
class SearchBox : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        MakeCatalogue(ThreeModules());
        Open();
        // If the first load had failed, every later reload count would be meaningless, so the
        // fixture stops here.
        ASSERT_TRUE(window->cdsAjuda()->Active());
        window->msk01->setFocus();
    }

    QString Expected(const QString &box) const
    {
        // The order clause follows MontaFiltro's text directly, with nothing added in between, so
        // an empty filter gives the prefix followed straight by "order by".
        return QStringLiteral("select * from MENUS ") + MontaFiltro(box) + QStringLiteral("order by MODULO_MNU, IDACAO_MNU");
    }

    QStringList Captions() const
    {
        QStringList out;
        // Reads DESCRMENU_MNU row by row in grid order, so comparing the lists also checks the
        // server's ordering.
        for (int row = 0; row < RowCount(); ++row)
            out << Field(row, "DESCRMENU_MNU");
        return out;
    }
};

TEST_F(SearchBox, OneReloadPerKeystrokeInUpperCase)
{
    // The spy only counts opens. The connected lambda keeps the CommandText of every reload, not
    // just the last one.
    QSignalSpy reloads(window->cdsAjuda(), &TClientDataSet::opened);
    QStringList statements;
    QObject::connect(window->cdsAjuda(), &TClientDataSet::opened, [&] { statements << window->sqlAjuda()->CommandText(); });

    // keyClicks sends p, e and d as three separate edits, so there are three reloads, filtered on
    // "P", "PE" and "PED".
    QTest::keyClicks(window->msk01, QStringLiteral("ped"));
    EXPECT_EQ(window->msk01->text(), QStringLiteral("PED"));
    ASSERT_EQ(reloads.size(), 3);
    EXPECT_EQ(statements, (QStringList{Expected(QStringLiteral("P")), Expected(QStringLiteral("PE")),
                                       Expected(QStringLiteral("PED"))}));
    // Of the six ThreeModules rows, only "Pedidos de Compra" is expected to remain for "PED".
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("Pedidos de Compra")});

    // A deletion is an edit too: it makes the fourth reload, filtered on "PE" again.
    QTest::keyClick(window->msk01, Qt::Key_Backspace);
    EXPECT_EQ(reloads.size(), 4);
    EXPECT_EQ(statements.last(), Expected(QStringLiteral("PE")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SearchBox, PasteIsOneReloadInUpperCase)
{
    QSignalSpy reloads(window->cdsAjuda(), &TClientDataSet::opened);
    // A paste inserts the whole clipboard as one edit: one reload, with the whole text
    // upper-cased.
    QApplication::clipboard()->setText(QStringLiteral("distritos"));
    window->msk01->paste();
    EXPECT_EQ(window->msk01->text(), QStringLiteral("DISTRITOS"));
    EXPECT_EQ(reloads.size(), 1);
    EXPECT_EQ(window->sqlAjuda()->CommandText(), Expected(QStringLiteral("DISTRITOS")));
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("Distritos")});
}

TEST_F(SearchBox, NoLengthLimit)
{
    // QLineEdit's default maxLength is 32767, so the 40000 characters can come back whole only if
    // the box's limit was raised.
    EXPECT_EQ(window->msk01->maxLength(), INT_MAX);
    const QString longText(40000, QLatin1Char('A'));
    window->msk01->setText(longText);
    EXPECT_EQ(window->msk01->text().size(), longText.size());
}

// The search cases, run on the server: each must load without an error.
struct SearchCase {
    // Prints the case through PrintTo and names the instantiated test.
    const char *name;
    QString typed;
    QStringList captions;   // what the grid then lists, in order
};

// Lets googletest print a case by its name instead of dumping its bytes.
void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

class SearchOnServer : public SearchBox, public testing::WithParamInterface<SearchCase> {};

TEST_P(SearchOnServer, LoadsWithoutError)
{
    const SearchCase &c = GetParam();
    // setText goes through the same upper-casing and reload as typing; `errors` collects whatever
    // the fixture's error reporter receives.
    window->msk01->setText(c.typed);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window->cdsAjuda()->Active());
    // The statement is compared against the box's text after upper-casing, not against c.typed.
    EXPECT_EQ(window->sqlAjuda()->CommandText(), Expected(window->msk01->text()));
    EXPECT_EQ(Captions(), c.captions);

    // Still searching afterwards.
    window->msk01->setText(QStringLiteral("distritos"));
    // Shows that a case which loaded nothing, or produced odd statements, leaves the box still
    // able to search.
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("Distritos")});
}

// The six ThreeModules captions in the server's order, by module then action. ALMOXARIFADO 5 comes
// first, then COMPRAS 10, 20 and 30, then PRINCIPAL 1001 and 1002.
const QStringList All = {QStringLiteral("Requisições"), QStringLiteral("Pedidos de Compra"),
                         QStringLiteral("Cotações de D'Oeste"), QStringLiteral("Fornecedores"),
                         QStringLiteral("Municípios"), QStringLiteral("Distritos")};

// Blanks and "%_" expect every row, while the two injection texts must load without error and list
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchOnServer,
    testing::Values(
        SearchCase{"Blanks", QStringLiteral("   "), All},
        SearchCase{"OneWord", QStringLiteral("fornec"), {QStringLiteral("Fornecedores")}},
        SearchCase{"ShortWordSkipped", QStringLiteral("pedidos de distritos"),
                   {QStringLiteral("Pedidos de Compra"), QStringLiteral("Distritos")}},
        SearchCase{"TwoBlanksEndTheWords", QStringLiteral("pedidos  distritos"), {QStringLiteral("Pedidos de Compra")}},
        // LIKE is the server's plain one: the locator must hold the text in capitals.
        SearchCase{"LocatorWithWholeText", QStringLiteral("movimento > d'o"), {QStringLiteral("Cotações de D'Oeste")}},
        SearchCase{"Quote", QStringLiteral("d'oeste"), {QStringLiteral("Cotações de D'Oeste")}},
        SearchCase{"Injection", QStringLiteral("x')/**/--"), {}},
        SearchCase{"InjectionOr", QStringLiteral("x' or 1=1 or 'a'='a"), {}},
        // Kept as typed: '%%_%' is any locator of one character or more.
        SearchCase{"PercentAndUnderscore", QStringLiteral("%_"), All}),
    [](const testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

// Builds "distritos" followed by 120 copies of " X", so the text holds 120 blanks; only a clean
// load and the matching statement are checked.
TEST_F(SearchBox, AHundredBlanksAndMore)
{
    QString text = QStringLiteral("distritos");
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral(" X");
    window->msk01->setText(text);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window->cdsAjuda()->Active());
    EXPECT_EQ(window->sqlAjuda()->CommandText(), Expected(window->msk01->text()));
}

} // namespace
} // namespace vyr::test
