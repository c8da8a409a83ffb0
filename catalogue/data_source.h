#pragma once
// dsAjuda's class: the data source between cdsAjuda and the grid and text panes.
// A table model with one row per record and one column per field of the record set,
// in the record set's field order; the header shows the field's title (its name when
// it has none). The model resets whenever the record set opens or closes.
//
//   vyr::TDataSource ds(&cds);
//   view->setModel(&ds);
//   connect(&ds, &vyr::TDataSource::currentChanged, pane, ...);   // current record moved
//   ds.SetCurrentRow(view->currentIndex().row());                  // moves cdsAjuda
//
// Qt::DisplayRole gives the value as text (a picture gives ""), ValueRole the raw QVariant.
#include "catalogue/record_set.h"

#include <QAbstractTableModel>

namespace vyr {

class TDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ValueRole = Qt::UserRole;

    explicit TDataSource(TClientDataSet *dataSet, QObject *parent = nullptr);

    int CurrentRow() const;   // -1 when closed or empty
    int FieldColumn(const QString &name) const { return m_dataSet->FieldIndex(name); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The text a field's value shows: null gives "", a picture gives "".
    static QString DisplayText(const QVariant &value);

public slots:
    void SetCurrentRow(int row);   // out-of-range rows are ignored

signals:
    void currentChanged(int row);  // the record set's current record moved

private:
    TClientDataSet *m_dataSet;
};

} // namespace vyr
