#pragma once
// cdsAjuda's class: the in-memory record set. It holds every row of one load, carries
// the current record and answers the fields by name. It never edits anything.
//
// Contract shared by the window, the Execute action and the catalogue:
//  - Open() asks its provider (dspAjuda) for one packet, i.e. runs the statement;
//    a failure raises vyr::Erro with the driver's message and leaves the set closed.
//  - A closed set is empty: IsEmpty() is true, RecordCount() 0, RecNo() -1.
//  - After Open() the first row is current (RecNo() 0), or -1 when there is none.
//  - Field values are QVariant: null for SQL NULL, qint32 for integers, QString for
//    text and memos, QByteArray for the picture.
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace vyr {

struct FieldDef {
    QString name;       // "MODULO_MNU"
    QString title;      // grid title, empty for fields the grid does not show
    int displayWidth;   // in characters, 0 when not shown
};

using Row = std::vector<QVariant>;

struct DataPacket {
    std::vector<FieldDef> fields;
    std::vector<Row> rows;
};

class TClientDataSet : public QObject {
    Q_OBJECT
public:
    // The provider hands the whole result over in one packet.
    using Provider = std::function<DataPacket()>;

    explicit TClientDataSet(QObject *parent = nullptr);

    void SetProvider(Provider provider);

    // The persistent field list of the design. When set, Open() keeps exactly these
    // fields, in this order, taking each from the packet by name (a field the packet
    // lacks fails the open); a closed set still answers them (the grid's columns).
    // When empty, the packet's own field list is used as it comes.
    void SetFieldDefs(std::vector<FieldDef> defs);

    void Open();
    void Close();
    bool Active() const { return m_active; }
    bool IsEmpty() const { return m_rows.empty(); }

    int RecordCount() const { return int(m_rows.size()); }
    int RecNo() const { return m_current; }
    void SetRecNo(int row);   // out-of-range rows are ignored

    void First();
    void Prior();
    void Next();
    void Last();

    const std::vector<FieldDef> &Fields() const { return m_fields; }
    int FieldIndex(const QString &name) const;   // -1 when unknown
    const QVariant &Value(int row, int field) const;

    // Fields of the current record. An unknown name raises vyr::Erro.
    QVariant FieldByName(const QString &name) const;
    QString AsString(const QString &name) const;   // null gives ""
    qint32 AsInteger(const QString &name) const;   // null gives 0

signals:
    void aboutToReset();           // rows about to be replaced or dropped (models)
    void opened();                 // rows replaced (also empty)
    void closed();
    void currentChanged(int row);  // RecNo() moved (-1 when closed or empty)

private:
    void SetCurrent(int row);

    Provider m_provider;
    std::vector<FieldDef> m_fieldDefs;
    bool m_active = false;
    std::vector<FieldDef> m_fields;
    std::vector<Row> m_rows;
    int m_current = -1;
};

} // namespace vyr
