/*
 * Hands back the packet of the SQL data set it was given; with no data set set, it raises
 * vyr::Erro.
 */
#include "data_set_provider.h"

#include "catalogue/sql_data_set.h"
#include "platform/error.h"

namespace vyr {

TDataSetProvider::TDataSetProvider(QObject *parent)
    : QObject(parent)
{
}

DataPacket TDataSetProvider::GetPacket()
{
    if (!m_dataSet)
        throw Erro(QStringLiteral("Falta o conjunto de dados do provedor"));
    return m_dataSet->Fetch();
}

} // namespace vyr
