#pragma once
// The Firebird client library, loaded at run time (never linked at build time): the
// file the suite's configuration names ("DLLFB", Windows separators turned into '/').
// Only a Windows-form name (a drive letter or backslashes, as the resolver's defaults
// are) that names no file here gives way to the system's client library: a Linux
// path that names no file is a load failure that names it.
#include <QString>

namespace Firebird {
class IMaster;
}

namespace vyr {

// The system's Firebird 3 client library, found by the dynamic loader.
inline constexpr const char *SystemClientLibrary = "libfbclient.so.2";

// Whether the configured value is written the Windows way (drive letter or '\').
bool IsWindowsFormPath(const QString &vendorLib);

// The file name that will be loaded for the configured one.
QString ClientLibraryPath(const QString &vendorLib, const QString &fallback = QString::fromLatin1(SystemClientLibrary));

// Loads the library (once per file for the whole run: the client library keeps
// threads and handlers of its own, so it is never unloaded) and returns its master
// interface. Raises vyr::Erro naming the file tried and the loader's reason.
Firebird::IMaster *LoadClientLibrary(const QString &vendorLib,
                                     const QString &fallback = QString::fromLatin1(SystemClientLibrary));

} // namespace vyr
