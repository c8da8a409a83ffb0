#pragma once
// dspAjuda's class: turns the SQL data set's result into one data packet for the
// in-memory record set (memo and picture contents travel with the rows).
#include "catalogue/record_set.h"

#include <QObject>

namespace vyr {

class TSQLDataSet;

class TDataSetProvider : public QObject {
    Q_OBJECT
public:
    explicit TDataSetProvider(QObject *parent = nullptr);

    void SetDataSet(TSQLDataSet *dataSet) { m_dataSet = dataSet; }

    // Raises vyr::Erro when there is no data set or the statement fails.
    DataPacket GetPacket();

private:
    TSQLDataSet *m_dataSet = nullptr;
};

} // namespace vyr
