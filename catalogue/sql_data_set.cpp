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

#include <cmath>
#include <cstring>

namespace vyr {

using Firebird::ThrowStatusWrapper;

namespace {

// Character set numbers of the server.
constexpr unsigned CsNone = 0;
constexpr unsigned CsOctets = 1;
constexpr unsigned CsUtf8 = 4;

// A read buffer above 32,767 bytes made whole fetches markedly slower.
constexpr unsigned BlobReadSize = 32767;

enum class Kind { Text, Varying, Short, Long, Int64, Float, Double, Date, Time, Timestamp, Boolean, Blob };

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

QVariant Scaled(qint64 value, int scale)
{
    if (scale == 0)
        return value;
    return double(value) * std::pow(10.0, scale);
}

// Releases an interface of the client library that is still held when a load ends early.
template <class T>
struct Held {
    T *p = nullptr;
    ~Held()
    {
        if (p)
            p->release();
    }
};

// The transaction of one load: rolled back unless committed.
struct Transaction {
    Firebird::IMaster *master;
    Firebird::ITransaction *tra = nullptr;
    ~Transaction()
    {
        if (!tra)
            return;
        Firebird::IStatus *status = master->getStatus();
        Firebird::CheckStatusWrapper wrapper(status);
        tra->rollback(&wrapper);
        if (wrapper.getState() & Firebird::IStatus::STATE_ERRORS)
            tra->release();
        status->dispose();
    }
};

// Reads a blob whole.
QByteArray ReadBlob(ThrowStatusWrapper *status, Firebird::IAttachment *att, Firebird::ITransaction *tra,
                    ISC_QUAD *id, std::vector<char> &buffer)
{
    Held<Firebird::IBlob> blob{att->openBlob(status, tra, id, 0, nullptr)};
    QByteArray out;
    for (;;) {
        unsigned got = 0;
        const int result = blob.p->getSegment(status, BlobReadSize, buffer.data(), &got);
        if (result == Firebird::IStatus::RESULT_NO_DATA)
            break;
        out.append(buffer.data(), qsizetype(got));
    }
    blob.p->close(status);   // releases the blob on success
    blob.p = nullptr;
    return out;
}

std::vector<Column> Describe(ThrowStatusWrapper *status, Firebird::IMessageMetadata *meta)
{
    std::vector<Column> columns;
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
        switch (meta->getType(status, i) & ~1u) {
        case SQL_TEXT: c.kind = Kind::Text; break;
        case SQL_VARYING: c.kind = Kind::Varying; break;
        case SQL_SHORT: c.kind = Kind::Short; break;
        case SQL_LONG: c.kind = Kind::Long; break;
        case SQL_INT64: c.kind = Kind::Int64; break;
        case SQL_FLOAT: c.kind = Kind::Float; break;
        case SQL_DOUBLE: c.kind = Kind::Double; break;
        case SQL_TYPE_DATE: c.kind = Kind::Date; break;
        case SQL_TYPE_TIME: c.kind = Kind::Time; break;
        case SQL_TIMESTAMP: c.kind = Kind::Timestamp; break;
        case SQL_BOOLEAN: c.kind = Kind::Boolean; break;
        case SQL_BLOB: c.kind = Kind::Blob; break;
        default:
            throw Erro(QStringLiteral("Tipo de dado não suportado no campo %1").arg(c.name));
        }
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
    m_connection->Open();

    Firebird::IMaster *master = m_connection->Master();
    Firebird::IAttachment *att = m_connection->Attachment();
    Firebird::IUtil *util = master->getUtilInterface();
    const QByteArray sql = ToWin1252(m_commandText);

    return WithStatus(master, [&](ThrowStatusWrapper *status) {
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
        Transaction transaction{master};
        transaction.tra = att->startTransaction(status, sizeof tpb, tpb);

        Held<Firebird::IStatement> statement{
            att->prepare(status, transaction.tra, unsigned(sql.size()), sql.constData(), SQL_DIALECT_V6,
                         Firebird::IStatement::PREPARE_PREFETCH_METADATA)};
        Held<Firebird::IMessageMetadata> meta{statement.p->getOutputMetadata(status)};
        const std::vector<Column> columns = Describe(status, meta.p);

        DataPacket packet;
        packet.fields.reserve(columns.size());
        for (const Column &c : columns)
            packet.fields.push_back(FieldDef{c.name, QString(), 0});

        std::vector<unsigned char> message(meta.p->getMessageLength(status));
        std::vector<char> blobBuffer(BlobReadSize);
        Held<Firebird::IResultSet> cursor{
            statement.p->openCursor(status, transaction.tra, nullptr, nullptr, meta.p, 0)};

        const unsigned char *msg = message.data();
        while (cursor.p->fetchNext(status, message.data()) == Firebird::IStatus::RESULT_OK) {
            Row row;
            row.reserve(columns.size());
            for (const Column &c : columns) {
                const unsigned char *data = msg + c.offset;
                if (*reinterpret_cast<const short *>(msg + c.nullOffset)) {
                    row.emplace_back();
                    continue;
                }
                switch (c.kind) {
                case Kind::Text:
                    row.push_back(DecodeText(reinterpret_cast<const char *>(data), c.length, c.charSet));
                    break;
                case Kind::Varying: {
                    unsigned short size;
                    std::memcpy(&size, data, sizeof size);
                    row.push_back(DecodeText(reinterpret_cast<const char *>(data) + 2, size, c.charSet));
                    break;
                }
                case Kind::Short: {
                    ISC_SHORT v;
                    std::memcpy(&v, data, sizeof v);
                    row.push_back(c.scale ? Scaled(v, c.scale) : QVariant(qint32(v)));
                    break;
                }
                case Kind::Long: {
                    ISC_LONG v;
                    std::memcpy(&v, data, sizeof v);
                    row.push_back(c.scale ? Scaled(v, c.scale) : QVariant(qint32(v)));
                    break;
                }
                case Kind::Int64: {
                    ISC_INT64 v;
                    std::memcpy(&v, data, sizeof v);
                    row.push_back(Scaled(v, c.scale));
                    break;
                }
                case Kind::Float: {
                    float v;
                    std::memcpy(&v, data, sizeof v);
                    row.push_back(double(v));
                    break;
                }
                case Kind::Double: {
                    double v;
                    std::memcpy(&v, data, sizeof v);
                    row.push_back(v);
                    break;
                }
                case Kind::Boolean:
                    row.push_back(bool(*data));
                    break;
                case Kind::Date:
                case Kind::Time:
                case Kind::Timestamp: {
                    ISC_DATE date = 0;
                    ISC_TIME time = 0;
                    if (c.kind == Kind::Date)
                        std::memcpy(&date, data, sizeof date);
                    else if (c.kind == Kind::Time)
                        std::memcpy(&time, data, sizeof time);
                    else {
                        std::memcpy(&date, data, sizeof date);
                        std::memcpy(&time, data + sizeof date, sizeof time);
                    }
                    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, frac = 0;
                    util->decodeDate(date, &y, &mo, &d);
                    util->decodeTime(time, &h, &mi, &s, &frac);
                    const QDate qd{int(y), int(mo), int(d)};
                    const QTime qt{int(h), int(mi), int(s), int(frac / 10)};
                    if (c.kind == Kind::Date)
                        row.push_back(qd);
                    else if (c.kind == Kind::Time)
                        row.push_back(qt);
                    else
                        row.push_back(QDateTime(qd, qt));
                    break;
                }
                case Kind::Blob: {
                    ISC_QUAD id;
                    std::memcpy(&id, data, sizeof id);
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
        }
        // close() and free() release their object on success only.
        cursor.p->close(status);
        cursor.p = nullptr;
        statement.p->free(status);
        statement.p = nullptr;
        // The commit releases the transaction: nothing is left to roll back.
        Firebird::ITransaction *tra = transaction.tra;
        tra->commit(status);
        transaction.tra = nullptr;
        return packet;
    });
}

} // namespace vyr
