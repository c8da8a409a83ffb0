#pragma once
// The running-module lookup: is a process of this executable running?
#include "platform/process_list.h"

#include <QString>
#include <functional>
#include <vector>

namespace vyr {

// Where the lookup reads the process list from; tests hand in their own walk.
using ProcessSource = std::function<std::vector<ProcessEntry>()>;

// Looks for a process whose executable file name equals Aplicacao, letter case of
// a to z aside (nothing else is folded, and Aplicacao is not trimmed for the
// comparison). The first match in the list's order wins: its name, upper-cased,
// is the result and its pid goes to Handel. No match, an empty or blank
// Aplicacao, or a list that cannot be read give "" and leave Handel alone.
// A process answers to its exe file name and to its first argument's file name
// (see ProcessEntry), so a module run under a compatibility layer is found too.
QString VerModuloAberto(const QString &Aplicacao, quint32 &Handel);
QString VerModuloAberto(const QString &Aplicacao, quint32 &Handel, const ProcessSource &processes);

} // namespace vyr
