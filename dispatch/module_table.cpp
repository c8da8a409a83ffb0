/*
 * Finds a catalogue record's module by the exact trimmed name; a name outside the table gives the
 * default ModuleInfo.
 */
#include "module_table.h"

#include "platform/text.h"

namespace vyr {

ModuleInfo LookupModule(const QString &moduloMnu)
{
    const QString name = Trim(moduloMnu);
    for (const ModuleRow &row : ModuleTable) {
        if (name == QStringView(row.name))
            return {row.number, QString::fromUtf16(row.executable)};
    }
    return {};
}

} // namespace vyr
