#pragma once
// The suite path resolver: turns a path code ("DLLFB", "TB", "RTM", ...) into a
// path, a connection string or a configuration value built from vyr.ini. The file
// is read afresh on every call; nothing is kept between calls.
#include <QString>

namespace vyr {

// vyr.ini beside the running program: ProgramDir() + "vyr.ini".
QString ArquivoVyrIni();

// Reads ArquivoVyrIni(). Raises vyr::Erro when a directory the code must ensure
// cannot be created, or when the year check of the "DA"/"BA" codes fails.
QString RetornaCaminho(const QString &codigo);

// The same rules over another file (tests, tools).
QString RetornaCaminho(const QString &codigo, const QString &iniFile);

} // namespace vyr
