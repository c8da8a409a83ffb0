#pragma once
// Our stand-in for RegisterWindowMessageW: the per-user identifier, from 0xC000
// to 0xFFFF, of a message name; the same name (letters a-z compared without
// regard to case) gives the same identifier in every process of the user; any
// failure, the empty name included, gives 0.
#include <QString>
#include <QtGlobal>

namespace vyr {

quint32 RegisterWindowMessageW(const QString &name);

} // namespace vyr
