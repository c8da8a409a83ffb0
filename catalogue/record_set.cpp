/*
 * Keeps one load of rows in memory behind a current-record index. Open pulls a single packet from
 * the provider, rearranges it to the persistent field list when there is one, and only then swaps
 * it in between aboutToReset and opened. Close drops the rows and brings back the persistent field
 * list. The moves (SetRecNo, First, Prior, Next, Last) go through SetCurrent. Values are read by
 * row and column index, or by field name for the current record.
 */
#include "record_set.h"

#include "config/str_to_int.h"
#include "platform/error.h"

#include <utility>

namespace vyr {
namespace {

// The field of that name, ignoring case, or -1.
int IndexOfField(const std::vector<FieldDef> &fields, const QString &name)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

TClientDataSet::TClientDataSet(QObject *parent)
    : QObject(parent)
{
}

void TClientDataSet::SetProvider(Provider provider)
{
    m_provider = std::move(provider);
}

void TClientDataSet::SetFieldDefs(std::vector<FieldDef> defs)
{
    m_fieldDefs = std::move(defs);
    // While the set is open, the new list waits until the next Close or Open. A closed set shows
    // it at once, inside a reset pair, so that a model's columns follow.
    if (!m_active) {
        emit aboutToReset();
        m_fields = m_fieldDefs;
        emit closed();
    }
}

namespace {

// The packet's rows rearranged to the persistent field list, by field name.
DataPacket Arrange(DataPacket packet, const std::vector<FieldDef> &defs)
{
    // For each persistent field, source holds the packet column it comes from. With defs [B, A]
    // and packet fields [A, B, C], source is [1, 0], so the row [a, b, c] becomes [b, a] and C is
    // dropped.
    std::vector<int> source;
    source.reserve(defs.size());
    for (const FieldDef &def : defs) {
        const int found = IndexOfField(packet.fields, def.name);
        if (found < 0)
            throw Erro(QStringLiteral("Campo '%1' não encontrado").arg(def.name));
        source.push_back(found);
    }
    DataPacket out;
    out.fields = defs;
    out.rows.reserve(packet.rows.size());
    for (Row &row : packet.rows) {
        Row arranged;
        arranged.reserve(source.size());
        for (int i : source)
            arranged.push_back(std::size_t(i) < row.size() ? std::move(row[std::size_t(i)]) : QVariant());
        out.rows.push_back(std::move(arranged));
    }
    return out;
}

} // namespace

void TClientDataSet::Open()
{
    if (m_active)
        return;
    if (!m_provider)
        throw Erro(QStringLiteral("Falta o provedor do conjunto de dados"));
    // A failure here leaves the set closed: nothing below has been touched yet.
    DataPacket packet = m_provider();
    if (!m_fieldDefs.empty())
        packet = Arrange(std::move(packet), m_fieldDefs);

    emit aboutToReset();
    m_fields = std::move(packet.fields);
    m_rows = std::move(packet.rows);
    m_active = true;
    // An empty result leaves the set open with no current record, so RecNo() is -1 and Next() does
    // nothing.
    m_current = m_rows.empty() ? -1 : 0;
    emit opened();
    // These signals are emitted directly rather than through SetCurrent, so currentChanged comes
    // even when the index has not moved, for example from -1 to -1.
    emit currentChanged(m_current);
}

void TClientDataSet::Close()
{
    if (!m_active)
        return;
    emit aboutToReset();
    m_active = false;
    m_rows.clear();
    // shrink_to_fit frees the memory of the last load, because clear alone keeps the capacity.
    m_rows.shrink_to_fit();
    // The closed set answers the persistent fields again, or none when no list was set.
    m_fields = m_fieldDefs;
    m_current = -1;
    emit closed();
    emit currentChanged(m_current);
}

void TClientDataSet::SetCurrent(int row)
{
    // Moving to the current row emits nothing.
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(m_current);
}

void TClientDataSet::SetRecNo(int row)
{
    if (!m_active || row < 0 || row >= RecordCount())
        return;
    SetCurrent(row);
}

void TClientDataSet::First()
{
    if (m_active && !m_rows.empty())
        SetCurrent(0);
}

void TClientDataSet::Prior()
{
    if (m_active && m_current > 0)
        SetCurrent(m_current - 1);
}

void TClientDataSet::Next()
{
    // m_current >= 0 stops Next on an empty set, where it would otherwise move from -1 to 0.
    if (m_active && m_current >= 0 && m_current + 1 < RecordCount())
        SetCurrent(m_current + 1);
}

void TClientDataSet::Last()
{
    if (m_active && !m_rows.empty())
        SetCurrent(RecordCount() - 1);
}

int TClientDataSet::FieldIndex(const QString &name) const
{
    return IndexOfField(m_fields, name);
}

const QVariant &TClientDataSet::Value(int row, int field) const
{
    // A reference to one static null lets an out-of-range read return the same type as a real
    // value. Callers may keep that reference, because it never dangles.
    static const QVariant null;
    if (row < 0 || row >= RecordCount())
        return null;
    const Row &r = m_rows[std::size_t(row)];
    if (field < 0 || std::size_t(field) >= r.size())
        return null;
    return r[std::size_t(field)];
}

QVariant TClientDataSet::FieldByName(const QString &name) const
{
    const int field = FieldIndex(name);
    if (field < 0)
        throw Erro(QStringLiteral("Campo '%1' não encontrado").arg(name));
    // On a closed or empty set m_current is -1, so a known name gives null here rather than an
    // error.
    return Value(m_current, field);
}

QString TClientDataSet::AsString(const QString &name) const
{
    const QVariant v = FieldByName(name);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray());
    return v.toString();
}

qint32 TClientDataSet::AsInteger(const QString &name) const
{
    const QVariant v = FieldByName(name);
    if (v.isNull())
        return 0;
    bool ok = false;
    // A value that is not an integer (text such as "abc", or a number outside the qint32 range)
    // raises vyr::Erro with the invalid-integer message and its text.
    const qint32 n = v.toInt(&ok);
    if (!ok)
        throw Erro(MensagemInteiroInvalido(v.toString()));
    return n;
}

} // namespace vyr
