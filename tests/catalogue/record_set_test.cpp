/*
 * Tests TClientDataSet, an in-memory record set filled by a provider function that returns a
 * DataPacket of field definitions and rows. Open calls the provider, makes row 0 current and emits
 * opened and currentChanged; Close drops the rows and emits closed and currentChanged with -1.
 * Navigation stops at the ends, SetRecNo ignores rows outside the set, and currentChanged fires
 * only on a real move. Field lookups ignore case and read the current record; field definitions
 * set before Open choose and order the packet's columns.
 */
#include "catalogue/record_set.h"

#include "platform/error.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using vyr::DataPacket;
using vyr::FieldDef;
using vyr::TClientDataSet;

namespace {

// The statement's column order, as a provider hands it over.
DataPacket ThreeRows()
{
    // The second row has a null IDACAO_MNU and the third a null MODULO_MNU, for the null-reading
    // checks.
    DataPacket p;
    p.fields = {{"COD_MNU", "", 0}, {"MODULO_MNU", "", 0}, {"IDACAO_MNU", "", 0}};
    p.rows = {{QVariant(qint32(1)), QVariant(QString("BRUNDELA")), QVariant(qint32(10))},
              {QVariant(qint32(2)), QVariant(QString("CASTIVO")), QVariant()},
              {QVariant(qint32(3)), QVariant(), QVariant(qint32(30))}};
    return p;
}

} // namespace

TEST(RecordSet, ClosedSetIsEmptyAndAnswersNothing)
{
    TClientDataSet cds;
    EXPECT_FALSE(cds.Active());
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_EQ(cds.RecordCount(), 0);
    EXPECT_EQ(cds.RecNo(), -1);
    cds.Next();
    cds.Last();
    EXPECT_EQ(cds.RecNo(), -1);
    // Opening without a provider throws and leaves the set closed.
    EXPECT_THROW(cds.Open(), vyr::Erro);   // no provider
    EXPECT_FALSE(cds.Active());
}

TEST(RecordSet, OpenMakesFirstRowCurrentAndNavigationStaysInRange)
{
    TClientDataSet cds;
    cds.SetProvider(ThreeRows);
    QSignalSpy moved(&cds, &TClientDataSet::currentChanged);
    cds.Open();
    ASSERT_TRUE(cds.Active());
    EXPECT_EQ(cds.RecordCount(), 3);
    EXPECT_EQ(cds.RecNo(), 0);
    cds.Prior();
    EXPECT_EQ(cds.RecNo(), 0);
    cds.Next();
    EXPECT_EQ(cds.RecNo(), 1);
    cds.Last();
    EXPECT_EQ(cds.RecNo(), 2);
    cds.Next();
    EXPECT_EQ(cds.RecNo(), 2);
    cds.First();
    EXPECT_EQ(cds.RecNo(), 0);
    // 7, -1 and RecordCount() (3) all fall outside rows 0..2, so none of them moves the record off
    // 0.
    cds.SetRecNo(7);
    cds.SetRecNo(-1);
    cds.SetRecNo(cds.RecordCount());
    EXPECT_EQ(cds.RecNo(), 0);
    cds.SetRecNo(2);
    EXPECT_EQ(cds.RecNo(), 2);
    // open -> 0, next -> 1, last -> 2, first -> 0, SetRecNo(2) -> 2; no signal for a non-move
    QList<int> rows;
    for (const auto &args : moved)
        rows << args.at(0).toInt();
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 0, 2}));
}

TEST(RecordSet, FieldsByNameOfTheCurrentRecord)
{
    TClientDataSet cds;
    cds.SetProvider(ThreeRows);
    cds.Open();
    EXPECT_EQ(cds.AsString("MODULO_MNU"), "BRUNDELA");
    // The lower-case name still finds IDACAO_MNU, because lookups ignore case.
    EXPECT_EQ(cds.AsInteger("idacao_mnu"), 10);
    EXPECT_EQ(cds.FieldByName("COD_MNU").typeId(), QMetaType::Int);
    cds.Next();
    EXPECT_TRUE(cds.FieldByName("IDACAO_MNU").isNull());
    // A null reads as 0 through AsInteger and, on the third row, as an empty string through
    // AsString.
    EXPECT_EQ(cds.AsInteger("IDACAO_MNU"), 0);
    cds.Next();
    EXPECT_EQ(cds.AsString("MODULO_MNU"), "");
    // FieldByName throws for an unknown name, while FieldIndex answers -1.
    EXPECT_THROW(cds.FieldByName("NAO_EXISTE"), vyr::Erro);
    EXPECT_EQ(cds.FieldIndex("NAO_EXISTE"), -1);
}

TEST(RecordSet, PersistentFieldsRearrangeThePacketByName)
{
    TClientDataSet cds;
    // Only the two named columns survive, in this order and with these titles; the packet's
    // COD_MNU is dropped.
    cds.SetFieldDefs({{"MODULO_MNU", "Módulo", 15}, {"IDACAO_MNU", "", 0}});
    ASSERT_EQ(cds.Fields().size(), 2u);   // a closed set still has its columns
    cds.SetProvider(ThreeRows);
    cds.Open();
    ASSERT_EQ(cds.Fields().size(), 2u);
    EXPECT_EQ(cds.Fields()[0].title, "Módulo");
    // Value(row, column) uses the rearranged columns: column 1 is IDACAO_MNU, so row 2 gives 30,
    // taken from the packet's third column.
    EXPECT_EQ(cds.Value(0, 0).toString(), "BRUNDELA");
    EXPECT_EQ(cds.Value(2, 1).toInt(), 30);
    EXPECT_EQ(cds.FieldIndex("COD_MNU"), -1);
}

TEST(RecordSet, APacketWithoutAPersistentFieldFailsAndLeavesTheSetClosed)
{
    TClientDataSet cds;
    // MAPA_MNU is not in the packet, so Open throws and keeps nothing of the packet.
    cds.SetFieldDefs({{"MODULO_MNU", "", 0}, {"MAPA_MNU", "", 0}});
    cds.SetProvider(ThreeRows);
    EXPECT_THROW(cds.Open(), vyr::Erro);
    EXPECT_FALSE(cds.Active());
    EXPECT_TRUE(cds.IsEmpty());
}

TEST(RecordSet, AProviderFailureLeavesTheSetClosedAndEmpty)
{
    TClientDataSet cds;
    bool fail = false;
    // fail is captured by reference: the first Open succeeds, and the later one throws after rows
    // had already been loaded, which checks that none are left over.
    cds.SetProvider([&] {
        if (fail)
            throw vyr::Erro("Table unknown");
        return ThreeRows();
    });
    cds.Open();
    cds.Close();
    fail = true;
    try {
        cds.Open();
        ADD_FAILURE() << "no exception";
    } catch (const vyr::Erro &e) {
        // The provider's message reaches the caller unchanged.
        EXPECT_EQ(e.message(), "Table unknown");
    }
    EXPECT_FALSE(cds.Active());
    EXPECT_EQ(cds.RecordCount(), 0);
    EXPECT_EQ(cds.RecNo(), -1);
}

TEST(RecordSet, EmptyResultIsOpenWithNoCurrentRecord)
{
    TClientDataSet cds;
    cds.SetProvider([] {
        DataPacket p = ThreeRows();
        p.rows.clear();
        return p;
    });
    QSignalSpy opened(&cds, &TClientDataSet::opened);
    cds.Open();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(cds.Active());
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_EQ(cds.RecNo(), -1);
    // On an open set with no current record, a known field reads as null instead of throwing.
    EXPECT_TRUE(cds.FieldByName("MODULO_MNU").isNull());
    cds.Next();
    EXPECT_EQ(cds.RecNo(), -1);
}

TEST(RecordSet, CloseDropsRowsAndSignalsOnce)
{
    TClientDataSet cds;
    cds.SetProvider(ThreeRows);
    cds.Open();
    cds.Next();
    QSignalSpy closed(&cds, &TClientDataSet::closed);
    QSignalSpy moved(&cds, &TClientDataSet::currentChanged);
    // The second Close, on an already closed set, emits nothing.
    cds.Close();
    cds.Close();
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), -1);
    EXPECT_FALSE(cds.Active());
    EXPECT_EQ(cds.RecordCount(), 0);
}
