#pragma once
// Our stand-in for the system's process snapshot: one fresh walk of /proc per call.
//
// Which name a process goes by: the file name of the executable it runs (the
// /proc/PID/exe link), else the file name in its first command-line argument, else
// its short name (comm). A module run under a Windows compatibility layer is the
// exception that matters to us: its exe link names the layer's loader
// (wine64-preloader, ...), while its first argument is "C:\VYR7\BRUNDELA7.EXE". A
// fixed list of loaders would go stale with the next layer, so an entry keeps the
// first argument's file name as a second name and the lookup accepts either one.
#include <QString>
#include <QStringList>
#include <vector>

namespace vyr {

struct ProcessEntry {
    quint32 pid = 0;
    // The executable's file name: exe link, else argv[0], else comm. Never empty.
    QString exeFile;
    // argv[0]'s file name when it is not empty and differs from exeFile, else "".
    QString argv0File;

    // The names the process answers to, exeFile first.
    QStringList Names() const;
};

inline constexpr const char *DefaultProcRoot = "/proc";

// Every process readable under procRoot, in ascending pid. Processes that vanish
// during the walk, or of which nothing can be read, are left out; a procRoot that
// cannot be listed gives an empty list. Nothing is cached between calls.
std::vector<ProcessEntry> ProcessSnapshot(const QString &procRoot = DefaultProcRoot);

// The last piece of a path split on both '/' and '\' ("C:\X\A.EXE" gives "A.EXE").
QString PathFileName(const QString &path);

} // namespace vyr
