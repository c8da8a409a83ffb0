/*
 * Adapts a TClientDataSet to Qt's table model without keeping a copy: every count, value and title
 * is read from the record set on each call. The record set's reset signals become the model's
 * reset brackets, and its current-record signal is passed on unchanged as currentChanged.
 */
#include "data_source.h"

namespace vyr {

TDataSource::TDataSource(TClientDataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet)
{
    // The record set always emits aboutToReset before opened or closed, so each beginResetModel
    // gets its endResetModel; an Open that fails emits neither.
    connect(m_dataSet, &TClientDataSet::aboutToReset, this, [this] { beginResetModel(); });
    connect(m_dataSet, &TClientDataSet::opened, this, [this] { endResetModel(); });
    connect(m_dataSet, &TClientDataSet::closed, this, [this] { endResetModel(); });
    connect(m_dataSet, &TClientDataSet::currentChanged, this, &TDataSource::currentChanged);
}

int TDataSource::CurrentRow() const
{
    return m_dataSet->RecNo();
}

int TDataSource::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dataSet->RecordCount();
}

int TDataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_dataSet->Fields().size());
}

QString TDataSource::DisplayText(const QVariant &value)
{
    // Pictures arrive as QByteArray and show as empty text, while AsString on the record set would
    // read the same bytes as Latin-1.
    if (value.isNull() || value.typeId() == QMetaType::QByteArray)
        return QString();
    return value.toString();
}

QVariant TDataSource::data(const QModelIndex &index, int role) const
{
    // The bounds are checked against the current counts, so an index left over from before a reset
    // yields an empty value.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const QVariant &value = m_dataSet->Value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(value);
    case ValueRole:
        return value;
    default:
        return QVariant();
    }
}

QVariant TDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto &fields = m_dataSet->Fields();
    if (section < 0 || std::size_t(section) >= fields.size())
        return QVariant();
    const FieldDef &f = fields[std::size_t(section)];
    return f.title.isEmpty() ? f.name : f.title;
}

Qt::ItemFlags TDataSource::flags(const QModelIndex &index) const
{
    // Read-only: nothing edits the catalogue.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TDataSource::SetCurrentRow(int row)
{
    m_dataSet->SetRecNo(row);
}

} // namespace vyr
