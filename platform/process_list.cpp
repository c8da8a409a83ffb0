/*
 * Lists running processes by walking the numeric directories of a proc tree. ListPids collects and
 * sorts the pids. For each pid, ProcessSnapshot then reads the exe link, the first command-line
 * argument and comm, and takes the first non-empty one as exeFile. A read that fails yields an
 * empty name rather than an error, so a process that ends during the walk is simply dropped.
 */
#include "process_list.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace vyr {

namespace {

// The kernel marks the exe link of a process whose file was removed or replaced
// since it started; the process still runs that program under its old name.
constexpr char DeletedSuffix[] = " (deleted)";

// A pid directory's name: digits only, no sign, no leading zero, fits 32 bits.
bool ParsePid(const char *name, quint32 &pid)
{
    // Requiring a first character from 1 to 9 rules out the empty name, signs, leading zeros and
    // non-numeric entries such as "." or "self".
    if (name[0] < '1' || name[0] > '9')
        return false;
    quint64 value = 0;
    for (const char *p = name; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + quint64(*p - '0');
        // The check runs after every digit, so the value never grows past about ten times 2^32 and
        // cannot overflow 64 bits; "4294967296" is rejected.
        if (value > 0xFFFFFFFFull)
            return false;
    }
    pid = quint32(value);
    return true;
}

std::vector<quint32> ListPids(const QByteArray &root)
{
    std::vector<quint32> pids;
    std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(root.constData()), closedir);
    if (!dir)
        return pids;
    while (const dirent *entry = readdir(dir.get())) {
        quint32 pid = 0;
        if (ParsePid(entry->d_name, pid))
            pids.push_back(pid);
    }
    // readdir gives no order, so sorting is what makes the list ascend by pid.
    std::sort(pids.begin(), pids.end());
    return pids;
}

// The whole of a small /proc file; false when it cannot be opened or read.
bool ReadSmallFile(const QByteArray &path, QByteArray &out)
{
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    out.clear();
    char buffer[4096];
    bool ok = true;
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // Reads continue until read returns 0, and EINTR retries. Any other error discards the
        // file, since out may hold only part of it.
        if (n > 0) {
            out.append(buffer, n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    close(fd);
    return ok;
}

QString ExeLinkName(const QByteArray &dir)
{
    char target[PATH_MAX];
    const ssize_t n = readlink((dir + "/exe").constData(), target, sizeof target);
    // readlink does not add a NUL, so only n bytes are used. A result that fills the buffer may be
    // cut short, so it counts as no name.
    if (n <= 0 || size_t(n) >= sizeof target)
        return {};
    QByteArray path(target, n);
    // "/usr/bin/app (deleted)" gives "app".
    if (path.endsWith(DeletedSuffix))
        path.chop(qsizetype(sizeof DeletedSuffix - 1));
    return PathFileName(QFile::decodeName(path));
}

QString Argv0Name(const QByteArray &dir)
{
    QByteArray cmdline;
    if (!ReadSmallFile(dir + "/cmdline", cmdline))
        return {};
    // cmdline holds the arguments separated by NULs; only argv[0] is kept. An empty cmdline gives
    // an empty name, so the next fallback is tried.
    const qsizetype nul = cmdline.indexOf('\0');
    if (nul >= 0)
        cmdline.truncate(nul);
    return PathFileName(QFile::decodeName(cmdline));
}

QString CommName(const QByteArray &dir)
{
    QByteArray comm;
    if (!ReadSmallFile(dir + "/comm", comm))
        return {};
    // comm ends with a newline, which is not part of the name.
    if (comm.endsWith('\n'))
        comm.chop(1);
    return QFile::decodeName(comm);
}

} // namespace

QStringList ProcessEntry::Names() const
{
    QStringList names{exeFile};
    // argv0File is added only when it is non-empty and differs from exeFile, so a name never
    // appears twice.
    if (!argv0File.isEmpty() && argv0File != exeFile)
        names << argv0File;
    return names;
}

QString PathFileName(const QString &path)
{
    // Each lastIndexOf gives -1 when its separator is absent, so a path with neither separator
    // comes back whole from mid(0).
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

std::vector<ProcessEntry> ProcessSnapshot(const QString &procRoot)
{
    std::vector<ProcessEntry> entries;
    const QByteArray root = QFile::encodeName(procRoot);
    for (const quint32 pid : ListPids(root)) {
        const QByteArray dir = root + '/' + QByteArray::number(pid);
        ProcessEntry entry;
        entry.pid = pid;
        const QString exe = ExeLinkName(dir);
        const QString argv0 = Argv0Name(dir);
        // Fallback order: exe link, then argv[0], then comm. comm is read only when both others
        // are empty.
        entry.exeFile = !exe.isEmpty() ? exe : !argv0.isEmpty() ? argv0 : CommName(dir);
        if (entry.exeFile.isEmpty())
            continue;   // gone, or nothing of it is readable
        // When argv0 equals exeFile, or is empty, argv0File stays empty.
        if (argv0 != entry.exeFile)
            entry.argv0File = argv0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace vyr
