/*
 * Resolves /proc/self/exe to the executable's path and returns its directory with a trailing
 * slash.
 */
#include "program_dir.h"

#include <QFile>
#include <QFileInfo>

namespace vyr {

QString ProgramDir()
{
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    QString dir = QFileInfo(exe).absolutePath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

} // namespace vyr
