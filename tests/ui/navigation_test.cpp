// The four navigation buttons over the loaded catalogue and over a closed one.
#include "tests/ui/window_fixture.h"

namespace vyr::test {
namespace {

// Tests the four navigation buttons and the grid against the record set. RecNo counts from zero
// and reads -1 when there is no current record. Each button moves the record and the grid's
// current row together, and the two memo panes follow the record. At either end, a button leaves
// the record where it is. Current and GridRow let every step check that record and grid agree. A
// closed record set after a refused start and an empty catalogue are also tested: the buttons then
// move nothing and report no error.
class Navigation : public WindowFixture {
protected:
    int Current() const { return window->cdsAjuda()->RecNo(); }
    int GridRow() const { return window->DBGrid2->currentIndex().row(); }
};

TEST_F(Navigation, MovesAndStopsAtBothEnds)
{
    MakeCatalogue(ThreeModules());
    Open();
    ASSERT_EQ(RowCount(), 6);
    // Open leaves the record on the first row.
    ASSERT_EQ(Current(), 0);

    window->BtnAnterior->click();   // at the first record: nothing changes
    EXPECT_EQ(Current(), 0);
    window->BtnProximo->click();
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(GridRow(), 1);
    // In server order the second row is COMPRAS action 10, "Pedidos de Compra", whose locator and
    // map the panes show.
    EXPECT_EQ(window->DBMemo1->toPlainText(), QStringLiteral("Movimento > Pedidos"));
    EXPECT_EQ(window->DBMemo2->toPlainText(), QStringLiteral("Mapa pedidos"));

    window->BtnUltimo->click();
    // Six rows, so the last one is 5: PRINCIPAL 1002, "Distritos".
    EXPECT_EQ(Current(), 5);
    EXPECT_EQ(GridRow(), 5);
    EXPECT_EQ(window->DBMemo1->toPlainText(), QStringLiteral("Cadastros > Distritos"));
    window->BtnProximo->click();   // at the last record: nothing changes
    EXPECT_EQ(Current(), 5);
    window->BtnAnterior->click();
    EXPECT_EQ(Current(), 4);
    EXPECT_EQ(GridRow(), 4);
    window->BtnPrimeiro->click();
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(GridRow(), 0);
    EXPECT_EQ(window->DBMemo2->toPlainText(), QStringLiteral("Mapa requisições"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Navigation, GridRowMovesTheRecord)
{
    MakeCatalogue(ThreeModules());
    Open();
    // Row 3 in server order is COMPRAS action 30, "Fornecedores". Setting the grid's index is
    // enough to move the record.
    window->DBGrid2->setCurrentIndex(window->dsAjuda()->index(3, 1));
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(window->DBMemo1->toPlainText(), QStringLiteral("Cadastros > Fornecedores"));
}

TEST_F(Navigation, NothingWithTheRecordSetClosed)
{
    // Refused start: the record set never opens.
    WriteIni(DeadPort());
    Open(QString());
    ASSERT_FALSE(window->cdsAjuda()->Active());
    for (auto *button : {window->BtnPrimeiro, window->BtnAnterior, window->BtnProximo, window->BtnUltimo}) {
        button->click();
        EXPECT_EQ(Current(), -1);
    }
    EXPECT_TRUE(errors.isEmpty());
    // The connection is not open either.
    EXPECT_FALSE(window->Conexao()->Connected());
}

TEST_F(Navigation, AnEmptyCatalogue)
{
    MakeCatalogue({});
    Open();
    ASSERT_TRUE(window->cdsAjuda()->Active());
    EXPECT_EQ(RowCount(), 0);
    for (auto *button : {window->BtnPrimeiro, window->BtnAnterior, window->BtnProximo, window->BtnUltimo})
        button->click();
    // An active but empty record set also reports -1, and the buttons do not change that.
    EXPECT_EQ(Current(), -1);
    EXPECT_TRUE(window->DBMemo1->toPlainText().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
} // namespace vyr::test
