// Start-up of the window: the launch guard, the first load and a failed first load.
#include "tests/ui/window_fixture.h"

#include "ui/db_grid.h"
#include "ui/status_bar.h"

#include <QLineEdit>

namespace vyr::test {
namespace {

// The refused launches expect DesignCaption to remain, and every launch that gets past the guard
// expects RunningCaption, whether or not the first load succeeds.
const QString DesignCaption = QStringLiteral("Zivu Davedovuze - Vyr 7.5");
const QString RunningCaption = QStringLiteral("Zivu Davedovuze - v1.0");

// The first argument the program passes on, for the command lines of the guard.
struct GuardCase {
    const char *name;
    // An empty list gives FirstArgument a null string, which is how the NoArgument case is
    // refused.
    QStringList commandLine;   // arguments after the program's name
    bool accepted;
};

// gtest prints the case by its name alone, in failure messages.
void PrintTo(const GuardCase &c, std::ostream *os) { *os << c.name; }

// Only the first argument is passed to the window. This is why ArgumentFirstMoreAfter is accepted:
// its extra argument is never seen, while ArgumentSecond's good word comes too late.
QString FirstArgument(const QStringList &commandLine)
{
    return commandLine.isEmpty() ? QString() : commandLine.first();
}

class LaunchGuard : public WindowFixture, public testing::WithParamInterface<GuardCase> {};

TEST_P(LaunchGuard, RefusesWithoutTouchingTheDatabase)
{
    const GuardCase &c = GetParam();
    // Accepted cases need a real catalogue to load. Refused ones get an ini pointing at a dead
    // port, so any connection attempt would show up as an error.
    if (c.accepted)
        MakeCatalogue(ThreeModules());
    else
        WriteIni(DeadPort());   // would fail loudly if anything tried to connect
    Open(FirstArgument(c.commandLine));

    // Checks the guard function on its own as well as through the window, so the two cannot
    // disagree unnoticed.
    EXPECT_EQ(LaunchArgumentOk(FirstArgument(c.commandLine)), c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(refusals.isEmpty());
        EXPECT_EQ(terminations, 0);
        EXPECT_EQ(window->windowTitle(), RunningCaption);
        EXPECT_TRUE(window->cdsAjuda()->Active());
        EXPECT_EQ(RowCount(), 6);
    } else {
        ASSERT_EQ(refusals.size(), 1);
        // The refusal is recorded as a message and a caption, in that order.
        EXPECT_EQ(refusals[0][0], QStringLiteral("Este programa só pode ser executado pelo Módulo Principal !"));
        EXPECT_EQ(refusals[0][1], QStringLiteral("Atenção"));
        EXPECT_EQ(terminations, 1);
        EXPECT_EQ(window->windowTitle(), DesignCaption);
        // No connect attempt, no connection, no open data set, no statement and no error: the
        // refusal happens before any database work.
        EXPECT_EQ(window->Catalogue().BeforeConnectCount(), 0);
        EXPECT_FALSE(window->Conexao()->Connected());
        EXPECT_FALSE(window->cdsAjuda()->Active());
        EXPECT_TRUE(window->sqlAjuda()->CommandText().isEmpty());
        EXPECT_TRUE(errors.isEmpty());
    }
}

// The accepted argument must match the lowercase word exactly. Capitals, a trailing blank or a
// different first argument are refused. The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LaunchGuard,
    testing::Values(GuardCase{"NoArgument", {}, false},
                    GuardCase{"CapitalLetters", {QStringLiteral("WREAHEBI")}, false},
                    GuardCase{"ArgumentSecond", {QStringLiteral("-x"), QStringLiteral("wreahebi")}, false},
                    GuardCase{"WithBlank", {QStringLiteral("wreahebi ")}, false},
                    GuardCase{"ArgumentFirstMoreAfter", {QStringLiteral("wreahebi"), QStringLiteral("extra")}, true}),
    [](const testing::TestParamInfo<GuardCase> &info) { return std::string(info.param.name); });

TEST_F(WindowFixture, FormShowRunsOnceOnTheFirstShow)
{
    MakeCatalogue(ThreeModules());
    Open();
    ASSERT_EQ(window->Catalogue().BeforeConnectCount(), 1);
    const QString statement = window->sqlAjuda()->CommandText();
    // Minimising and restoring sends the window new show events. FormShow must ignore them, so the
    // connect count and the statement stay as they were.
    window->showMinimized();
    QTest::qWait(20);
    window->showNormal();
    QTest::qWait(20);
    EXPECT_EQ(window->Catalogue().BeforeConnectCount(), 1);
    EXPECT_EQ(window->sqlAjuda()->CommandText(), statement);
}

TEST_F(WindowFixture, LoadShowsEveryRowGroupedAndOrdered)
{
    MakeCatalogue(ThreeModules());
    Open();
    // The trailing blank in SqlBase is what separates it from SqlOrdem when the two are joined in
    // the statement below.
    EXPECT_EQ(window->SqlBase, QStringLiteral("select * from MENUS "));
    EXPECT_EQ(window->SqlOrdem, QStringLiteral("order by MODULO_MNU, IDACAO_MNU"));
    EXPECT_EQ(window->sqlAjuda()->CommandText(), QStringLiteral("select * from MENUS order by MODULO_MNU, IDACAO_MNU"));
    EXPECT_EQ(window->Sts->PanelText(0), QStringLiteral("Aplicações Abertas: -1"));
    EXPECT_EQ(window->Sts->PanelText(1), QString());

    ASSERT_EQ(RowCount(), 6);
    // Rows run by module, then by IDACAO_MNU within a module. This is why Pedidos de Compra comes
    // before Cotações, out of alphabetical order.
    const QStringList order = {QStringLiteral("ALMOXARIFADO/Requisições"), QStringLiteral("COMPRAS/Pedidos de Compra"),
                               QStringLiteral("COMPRAS/Cotações de D'Oeste"), QStringLiteral("COMPRAS/Fornecedores"),
                               QStringLiteral("PRINCIPAL/Municípios"), QStringLiteral("PRINCIPAL/Distritos")};
    for (int row = 0; row < RowCount(); ++row)
        EXPECT_EQ(Field(row, "MODULO_MNU") + QLatin1Char('/') + Field(row, "DESCRMENU_MNU"), order[row]) << row;

    // Grouped: each module's name once, a line after each run but the last.
    const bool showsName[] = {true, true, false, false, true, false};
    const bool lineBelow[] = {true, false, false, true, false, false};
    for (int row = 0; row < RowCount(); ++row) {
        EXPECT_EQ(window->DBGrid2->ShowsModule(row), showsName[row]) << row;
        EXPECT_EQ(window->DBGrid2->LineBelow(row), lineBelow[row]) << row;
    }
    // The first record is current; the panes show its locator and map.
    EXPECT_EQ(window->cdsAjuda()->RecNo(), 0);
    EXPECT_EQ(window->DBGrid2->currentIndex().row(), 0);
    EXPECT_EQ(window->DBMemo1->toPlainText(), QStringLiteral("Movimento > Requisições"));
    EXPECT_EQ(window->DBMemo2->toPlainText(), QStringLiteral("Mapa requisições"));
}

TEST_F(WindowFixture, AClientLibraryPathThatNamesNoFileIsReportedByName)
{
    MakeCatalogue(ThreeModules());
    // The ini names only a directory, with a trailing slash. The error is expected to name the
    // file libfbclient.so.2 joined to that directory.
    const QString missing = m_dir.path() + QStringLiteral("/firebird/lib/libfbclient.so.2");
    QFile ini(IniFile());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The ini is written by hand, not through WriteIni, so that it can carry a client library
    // directory.
    ini.write(TestServerIni(Suite(), TestFbPort(), m_dir.path() + QStringLiteral("/firebird/lib/")));
    ini.close();
    Open();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(missing)) << errors[0].toStdString();
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(WindowFixture, FailedFirstLoadLeavesAnEmptyWindowThatStillEnds)
{
    WriteIni(DeadPort());
    Open();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(errors[0].isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), RunningCaption);
    EXPECT_EQ(window->Sts->PanelText(0), QStringLiteral("Aplicações Abertas: -1"));
    EXPECT_FALSE(window->cdsAjuda()->Active());
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(window->DBMemo1->toPlainText().isEmpty());

    // Edits and navigation do nothing; no second attempt is made.
    const int attempts = window->Catalogue().BeforeConnectCount();
    window->msk01->setFocus();
    QTest::keyClicks(window->msk01, QStringLiteral("abc"));
    // Lowercase typing shows up in capitals, even with no data set behind the box.
    EXPECT_EQ(window->msk01->text(), QStringLiteral("ABC"));
    for (auto *button : {window->BtnPrimeiro, window->BtnAnterior, window->BtnProximo, window->BtnUltimo})
        button->click();
    EXPECT_EQ(window->Catalogue().BeforeConnectCount(), attempts);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(window->cdsAjuda()->Active());
    EXPECT_EQ(terminations, 0);

    // BtnSair still ends the program after the failed load.
    window->BtnSair->click();
    EXPECT_EQ(terminations, 1);
}

} // namespace
} // namespace vyr::test
