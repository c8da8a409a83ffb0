/*
 * Tests TDataSource, the Qt item model that shows a TClientDataSet's rows. The model holds no rows
 * of its own: it resets when the set opens or closes, and it answers row and column counts,
 * headers and cells from the set. The current row is shared both ways: SetCurrentRow moves the
 * set's record, moving the set emits the model's currentChanged, and an out-of-range row leaves
 * the record where it was.
 */
#include "catalogue/data_source.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using vyr::DataPacket;
using vyr::TClientDataSet;
using vyr::TDataSource;

namespace {

DataPacket Packet()
{
    // Five columns, three without a title, and two rows mixing text, an integer, raw bytes and
    // nulls, so each kind of cell display is reached.
    DataPacket p;
    p.fields = {{"MODULO_MNU", "Módulo", 15}, {"DESCRMENU_MNU", "Menu", 55}, {"COD_MNU", "", 0},
                {"IMAGEM_MNU", "", 0}, {"MAPA_MNU", "", 0}};
    p.rows = {{QVariant(QString("BRUNDELA")), QVariant(QString("Lançamento €")), QVariant(qint32(7)),
               QVariant(QByteArray("\xFF\xD8\xFF", 3)), QVariant()},
              {QVariant(QString("CASTIVO")), QVariant(QString("Pessoa Física")), QVariant(qint32(8)),
               QVariant(), QVariant(QString("Mapa"))}};
    return p;
}

} // namespace

TEST(DataSource, RowsColumnsAndHeadersFollowTheRecordSet)
{
    TClientDataSet cds;
    cds.SetProvider(Packet);
    TDataSource ds(&cds);
    // Warning mode makes the tester log a broken model contract instead of aborting the test.
    QAbstractItemModelTester tester(&ds, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(ds.rowCount(), 0);

    QSignalSpy resets(&ds, &QAbstractItemModel::modelReset);
    cds.Open();
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(ds.rowCount(), 2);
    ASSERT_EQ(ds.columnCount(), 5);
    EXPECT_EQ(ds.headerData(0, Qt::Horizontal).toString(), "Módulo");
    EXPECT_EQ(ds.headerData(1, Qt::Horizontal).toString(), "Menu");
    EXPECT_EQ(ds.headerData(2, Qt::Horizontal).toString(), "COD_MNU");   // no title: its name
    EXPECT_EQ(ds.data(ds.index(0, 1)).toString(), "Lançamento €");
    EXPECT_EQ(ds.data(ds.index(1, 2)).toString(), "8");
    EXPECT_EQ(ds.data(ds.index(0, 3)).toString(), "");                  // picture: no text
    // ValueRole hands back the stored value itself, here the three raw bytes that the display text
    // leaves out.
    EXPECT_EQ(ds.data(ds.index(0, 3), TDataSource::ValueRole).toByteArray(), QByteArray("\xFF\xD8\xFF", 3));
    EXPECT_EQ(ds.data(ds.index(0, 4)).toString(), "");                  // null
    EXPECT_FALSE(ds.flags(ds.index(0, 0)) & Qt::ItemIsEditable);

    cds.Close();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(ds.rowCount(), 0);
}

TEST(DataSource, CurrentRowMovesBothWays)
{
    TClientDataSet cds;
    cds.SetProvider(Packet);
    TDataSource ds(&cds);
    QSignalSpy moved(&ds, &TDataSource::currentChanged);
    cds.Open();
    // Opening makes row 0 current and emits currentChanged once with that row.
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 0);

    ds.SetCurrentRow(1);
    EXPECT_EQ(cds.RecNo(), 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 1);
    // Row 5 lies past the two rows, so the call is ignored and RecNo stays 1.
    ds.SetCurrentRow(5);
    EXPECT_EQ(cds.RecNo(), 1);

    cds.First();
    EXPECT_EQ(ds.CurrentRow(), 0);
    EXPECT_EQ(moved.last().at(0).toInt(), 0);
}
