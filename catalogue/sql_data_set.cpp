/*
 * Runs the command text over the connection's attachment inside a read-only transaction and
 * returns the whole result as one DataPacket. The output metadata becomes a list of columns with a
 * kind, offsets and a character set. Each fetched message is then decoded into one row of
 * QVariants, and blobs are read whole in the same transaction. The progress callback is called
 * after each row. The cursor, statement and transaction are released explicitly on success; on a
 * failure the Held and Transaction guards release them as the stack unwinds, and WithStatus turns
 * the library's exception into vyr::Erro.
 */
#include "sql_data_set.h"

#include "catalogue/conexao.h"
#include "catalogue/fb_status.h"
#include "platform/error.h"
#include "platform/win1252.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace vyr {

using Firebird::ThrowStatusWrapper;

namespace {

// Character set numbers of the server.
constexpr unsigned CsOctets = 1;
// Values of columns with other character sets go through the WIN1252 branch of DecodeText.
constexpr unsigned CsUtf8 = 4;

// A read buffer above 32,767 bytes made whole fetches markedly slower.
constexpr unsigned BlobReadSize = 32767;

// One kind for each server type in Kinds; Fetch's switch has one case for each kind.
enum class Kind { Text, Varying, Short, Long, Int64, Float, Double, Date, Time, Timestamp, Boolean, Blob };

struct KindOfType {
    unsigned sqlType;
    Kind kind;
};

// The server's data types (the null flag bit cleared) we read, and how.
constexpr KindOfType Kinds[] = {
    {SQL_TEXT, Kind::Text},          {SQL_VARYING, Kind::Varying},   {SQL_SHORT, Kind::Short},
    {SQL_LONG, Kind::Long},          {SQL_INT64, Kind::Int64},       {SQL_FLOAT, Kind::Float},
    {SQL_DOUBLE, Kind::Double},      {SQL_TYPE_DATE, Kind::Date},    {SQL_TYPE_TIME, Kind::Time},
    {SQL_TIMESTAMP, Kind::Timestamp}, {SQL_BOOLEAN, Kind::Boolean},  {SQL_BLOB, Kind::Blob},
};

// The offsets locate the column's value and its null indicator inside the message buffer, as the
// output metadata gives them; length is the declared byte size.
struct Column {
    QString name;
    Kind kind;
    unsigned offset;
    unsigned nullOffset;
    unsigned length;
    int scale;
    unsigned charSet;
    int subType;
};

// OCTETS text stays raw bytes, which keeps binary character columns as QByteArray; UTF8 text is
// decoded from UTF-8.
QVariant DecodeText(const char *data, unsigned size, unsigned charSet)
{
    switch (charSet) {
    case CsOctets:
        return QByteArray(data, qsizetype(size));
    case CsUtf8:
        return QString::fromUtf8(data, qsizetype(size));
    default:   // the connection's character set, WIN1252 (NONE passes its bytes as they are)
        return FromWin1252(data, qsizetype(size));
    }
}

// A scaled integer becomes a double: NUMERIC(9,2) stored as 12345 with scale -2 gives 12345 *
// 10^-2 = 123.45. With no scale the value stays an integer (qint64 here).
QVariant Scaled(qint64 value, int scale)
{
    if (scale == 0)
        return value;
    return double(value) * std::pow(10.0, scale);
}

// SMALLINT and INTEGER without a scale read as 32-bit integers.
QVariant Integer(qint32 value, int scale)
{
    // An unscaled value keeps the qint32 that the record set promises for integers and that
    // AsInteger reads.
    return scale ? Scaled(value, scale) : QVariant(value);
}

// A value of the message buffer, which keeps no alignment for us.
template <class T>
T Load(const unsigned char *data)
{
    // memcpy reads the value without assuming that its offset is aligned for T.
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

QDate DecodeDate(Firebird::IUtil *util, ISC_DATE date)
{
    unsigned y = 0, m = 0, d = 0;
    util->decodeDate(date, &y, &m, &d);
    return QDate(int(y), int(m), int(d));
}

QTime DecodeTime(Firebird::IUtil *util, ISC_TIME time)
{
    unsigned h = 0, m = 0, s = 0, fractions = 0;
    util->decodeTime(time, &h, &m, &s, &fractions);
    // ISC_TIME counts ten-thousandths of a second, so dividing by 10 gives milliseconds: 12345
    // fractions become 1234 ms, and the last digit is dropped.
    return QTime(int(h), int(m), int(s), int(fractions / 10));
}

// The transaction of one load: rolled back unless committed.
struct Transaction {
    Firebird::IMaster *master;
    Firebird::ITransaction *tra = nullptr;
    ~Transaction()
    {
        // FinishOrRelease never raises, so a rollback that fails while an exception unwinds cannot
        // throw out of this destructor.
        if (tra)
            FinishOrRelease(master, tra, [](auto *t, auto *status) { t->rollback(status); });
    }
};

// Reads a blob whole.
QByteArray ReadBlob(ThrowStatusWrapper *status, Firebird::IAttachment *att, Firebird::ITransaction *tra,
                    ISC_QUAD *id, std::vector<char> &buffer)
{
    // One buffer is shared by every blob of the load instead of being allocated per blob. If a
    // call raises, Held releases the blob.
    Held<Firebird::IBlob> blob{att->openBlob(status, tra, id, 0, nullptr)};
    QByteArray out;
    for (;;) {
        unsigned got = 0;
        // A partial segment still reports the bytes it filled, so it is appended like a full one;
        // only RESULT_NO_DATA ends the blob.
        const int result = blob.p->getSegment(status, BlobReadSize, buffer.data(), &got);
        if (result == Firebird::IStatus::RESULT_NO_DATA)
            break;
        out.append(buffer.data(), qsizetype(got));
    }
    blob.p->close(status);   // releases the blob on success
    // Cleared because close has already released the blob; otherwise Held would release it a
    // second time.
    blob.p = nullptr;
    return out;
}

std::vector<Column> Describe(ThrowStatusWrapper *status, Firebird::IMessageMetadata *meta)
{
    std::vector<Column> columns;
    // Each output column is described once, before any fetch, so an unsupported type fails before
    // any rows are read.
    const unsigned count = meta->getCount(status);
    columns.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Column c;
        c.name = QString::fromUtf8(meta->getAlias(status, i));
        c.offset = meta->getOffset(status, i);
        c.nullOffset = meta->getNullOffset(status, i);
        c.length = meta->getLength(status, i);
        c.scale = meta->getScale(status, i);
        c.charSet = meta->getCharSet(status, i);
        c.subType = meta->getSubType(status, i);
        // The low bit only marks a nullable column, so clearing it maps both forms of a type to
        // one entry in Kinds.
        const unsigned type = meta->getType(status, i) & ~1u;
        const auto kind = std::find_if(std::begin(Kinds), std::end(Kinds),
                                       [type](const KindOfType &k) { return k.sqlType == type; });
        if (kind == std::end(Kinds))
            throw Erro(QStringLiteral("Tipo de dado não suportado no campo %1").arg(c.name));
        c.kind = kind->kind;
        columns.push_back(c);
    }
    return columns;
}

} // namespace

TSQLDataSet::TSQLDataSet(QObject *parent)
    : QObject(parent)
{
}

DataPacket TSQLDataSet::Fetch()
{
    if (!m_connection)
        throw Erro(QStringLiteral("Falta a conexão do conjunto de dados"));
    // Connects only when closed, which also runs the before-connect handler; an open connection is
    // left as it is.
    m_connection->Open();

    Firebird::IMaster *master = m_connection->Master();
    Firebird::IAttachment *att = m_connection->Attachment();
    Firebird::IUtil *util = master->getUtilInterface();
    // The SQL text is sent as WIN1252 bytes, the same encoding that the user name and password get
    // in TConexao::Open.
    const QByteArray sql = ToWin1252(m_commandText);

    return WithStatus(master, [&](ThrowStatusWrapper *status) {
        // The transaction is read-only and read committed, sees the latest committed record
        // version, and does not wait for locks held by other transactions.
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
        // Declared before the Held guards, so on unwinding the cursor, metadata and statement are
        // released before the transaction is rolled back.
        Transaction transaction{master};
        transaction.tra = att->startTransaction(status, sizeof tpb, tpb);

        // The statement is prepared in SQL dialect 3 and fetches its metadata in the same call.
        Held<Firebird::IStatement> statement{
            att->prepare(status, transaction.tra, unsigned(sql.size()), sql.constData(), SQL_DIALECT_V6,
                         Firebird::IStatement::PREPARE_PREFETCH_METADATA)};
        Held<Firebird::IMessageMetadata> meta{statement.p->getOutputMetadata(status)};
        const std::vector<Column> columns = Describe(status, meta.p);

        DataPacket packet;
        packet.fields.reserve(columns.size());
        // Fields are named by their alias and carry no title or width; the titles come from the
        // record set's persistent field list, which picks these fields by name.
        for (const Column &c : columns)
            packet.fields.push_back(FieldDef{c.name, QString(), 0});

        // A single message buffer, sized by the metadata, is reused for every row; each value is
        // copied out before the next fetch overwrites it.
        std::vector<unsigned char> message(meta.p->getMessageLength(status));
        std::vector<char> blobBuffer(BlobReadSize);
        Held<Firebird::IResultSet> cursor{
            statement.p->openCursor(status, transaction.tra, nullptr, nullptr, meta.p, 0)};

        const unsigned char *msg = message.data();
        // Each RESULT_OK fills the buffer with one row; any other result ends the loop.
        while (cursor.p->fetchNext(status, message.data()) == Firebird::IStatus::RESULT_OK) {
            Row row;
            row.reserve(columns.size());
            for (const Column &c : columns) {
                const unsigned char *data = msg + c.offset;
                // A nonzero null indicator gives a null QVariant, whatever the column's kind.
                if (*reinterpret_cast<const short *>(msg + c.nullOffset)) {
                    row.emplace_back();
                    continue;
                }
                switch (c.kind) {
                case Kind::Text:
                    // CHAR passes its whole declared length in bytes, padding included.
                    row.push_back(DecodeText(reinterpret_cast<const char *>(data), c.length, c.charSet));
                    break;
                case Kind::Varying:
                    // VARCHAR starts with a two-byte length, followed by that many bytes of text.
                    row.push_back(DecodeText(reinterpret_cast<const char *>(data) + sizeof(ISC_USHORT),
                                             Load<ISC_USHORT>(data), c.charSet));
                    break;
                case Kind::Short:
                    row.push_back(Integer(Load<ISC_SHORT>(data), c.scale));
                    break;
                case Kind::Long:
                    row.push_back(Integer(Load<ISC_LONG>(data), c.scale));
                    break;
                case Kind::Int64:
                    // BIGINT always goes through Scaled, so an unscaled value stays qint64 rather
                    // than qint32.
                    row.push_back(Scaled(Load<ISC_INT64>(data), c.scale));
                    break;
                case Kind::Float:
                    row.push_back(double(Load<float>(data)));
                    break;
                case Kind::Double:
                    row.push_back(Load<double>(data));
                    break;
                case Kind::Boolean:
                    // Any nonzero byte reads as true.
                    row.push_back(bool(*data));
                    break;
                case Kind::Date:
                    row.push_back(DecodeDate(util, Load<ISC_DATE>(data)));
                    break;
                case Kind::Time:
                    row.push_back(DecodeTime(util, Load<ISC_TIME>(data)));
                    break;
                case Kind::Timestamp:
                    // The timestamp's date comes first in the buffer and its time directly after
                    // it.
                    row.push_back(QDateTime(DecodeDate(util, Load<ISC_DATE>(data)),
                                            DecodeTime(util, Load<ISC_TIME>(data + sizeof(ISC_DATE)))));
                    break;
                case Kind::Blob: {
                    // The id is copied out of the buffer, and the blob is read now in this
                    // transaction, because its id is valid only while the transaction lasts. Text
                    // subtypes are decoded by character set, and every other subtype, such as the
                    // picture, stays bytes.
                    ISC_QUAD id = Load<ISC_QUAD>(data);
                    const QByteArray bytes = ReadBlob(status, att, transaction.tra, &id, blobBuffer);
                    if (c.subType == isc_blob_text)
                        row.push_back(DecodeText(bytes.constData(), unsigned(bytes.size()), c.charSet));
                    else
                        row.push_back(bytes);
                    break;
                }
                }
            }
            packet.rows.push_back(std::move(row));
            // Called with the number of rows loaded so far: after the third row it receives 3.
            if (m_progress)
                m_progress(int(packet.rows.size()));
        }
        // close() and free() release their object on success only.
        cursor.p->close(status);
        // Cleared after a successful close, so the guard does not release the cursor again.
        cursor.p = nullptr;
        statement.p->free(status);
        statement.p = nullptr;
        // The commit releases the transaction: nothing is left to roll back.
        Firebird::ITransaction *tra = transaction.tra;
        tra->commit(status);
        // Cleared so that the Transaction destructor does not roll back a transaction that has
        // already committed.
        transaction.tra = nullptr;
        // The packet is returned through WithStatus, which turns any library failure raised above
        // into vyr::Erro.
        return packet;
    });
}

} // namespace vyr
