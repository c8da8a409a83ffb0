/*
 * Searches a process list for an executable name, the two-argument form taking ProcessSnapshot as
 * its source, and returns the first upper-cased name that equals the upper-cased request.
 */
#include "ver_modulo_aberto.h"

#include "platform/text.h"

namespace vyr {

QString VerModuloAberto(const QString &Aplicacao, quint32 &Handel)
{
    return VerModuloAberto(Aplicacao, Handel, [] { return ProcessSnapshot(); });
}

QString VerModuloAberto(const QString &Aplicacao, quint32 &Handel, const ProcessSource &processes)
{
    // Only the emptiness test trims: "BRUNDELA7.EXE " names no process.
    if (Trim(Aplicacao).isEmpty())
        return {};
    // The request is upper-cased once and each name of each entry is upper-cased before comparing,
    // so "brundela7.exe" finds "BRUNDELA7.EXE".
    const QString wanted = UpperAZ(Aplicacao);
    for (const ProcessEntry &entry : processes()) {
        for (const QString &name : entry.Names()) {
            const QString upper = UpperAZ(name);
            if (upper == wanted) {
                Handel = entry.pid;
                return upper;
            }
        }
    }
    return {};
}

} // namespace vyr
