#pragma once
#include <QString>

namespace vyr {

// The directory of the running executable, from /proc/self/exe, ending with '/'.
// Independent of the working directory and of QCoreApplication.
QString ProgramDir();

} // namespace vyr
