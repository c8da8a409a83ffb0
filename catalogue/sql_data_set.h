#pragma once
// sqlAjuda's class: runs its command text over the connection and reads the whole
// result. One load is one statement in one read-only, read-committed transaction:
// every row with every column, memo and picture contents whole, then commit. On any
// failure the transaction is rolled back and vyr::Erro carries the driver's message;
// the connection stays as it was (open, once it has connected).
#include "catalogue/record_set.h"

#include <QObject>
#include <QString>

#include <functional>

namespace vyr {

class TConexao;

class TSQLDataSet : public QObject {
    Q_OBJECT
public:
    explicit TSQLDataSet(QObject *parent = nullptr);

    void SetConnection(TConexao *connection) { m_connection = connection; }

    // Plain SQL. Sent in the connection's character set, WIN1252: a character the
    // code page cannot carry goes as '?'.
    void SetCommandText(const QString &text) { m_commandText = text; }
    const QString &CommandText() const { return m_commandText; }

    // Connects when the connection is closed, runs the statement and returns every
    // row: fields named after the statement's columns, values as TClientDataSet
    // documents them (text blobs decoded to QString, binary blobs as QByteArray).
    DataPacket Fetch();

    // Told the number of rows fetched so far after each row of a fetch (a long load
    // can say how far it is). It runs inside the fetch: it must not touch the data set.
    using Progress = std::function<void(int rowsFetched)>;
    void SetProgress(Progress progress) { m_progress = std::move(progress); }

private:
    TConexao *m_connection = nullptr;
    QString m_commandText;
    Progress m_progress;
};

} // namespace vyr
