/*
 * Hands the name, as UTF-16, to bcast's registration and returns its identifier.
 */
#include "platform/registered_message.h"

#include "bcast/registered_message_core.h"

namespace vyr {

quint32 RegisterWindowMessageW(const QString &name)
{
    return bcast::RegisterMessageName(name.toStdU16String());
}

} // namespace vyr
