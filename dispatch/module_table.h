#pragma once
// The suite's modules: the name a catalogue record carries in MODULO_MNU, the
// module's number in the broadcast, and its executable's file name.
#include <QString>
#include <array>

namespace vyr {

struct ModuleRow {
    const char16_t *name;         // as MODULO_MNU holds it: upper case, no accents
    const char16_t *executable;   // file name, no directory
    quint16 number;               // the broadcast's wParam
};

inline constexpr std::array<ModuleRow, 9> ModuleTable{{
    {u"PRINCIPAL", u"VYR7.EXE", 0},
    {u"BRUNDELA", u"BRUNDELA7.EXE", 1},
    {u"CASTIVO", u"CASTIVO7.EXE", 2},
    {u"DUMERA", u"DUMERA7.EXE", 3},
    {u"ESPALTO", u"ESPALTO7.EXE", 4},
    {u"FURNIVA", u"FURNIVA7.EXE", 5},
    {u"GARDELO", u"GARDELO7.EXE", 6},
    {u"HOLMIRA", u"HOLMIRA7.EXE", 7},
    {u"IRMANTO", u"IRMANTO7.EXE", 8},
}};

// The number a broadcast carries for a name outside the table: no module owns it,
// so no module opens an action that belongs to another one.
inline constexpr quint16 NoModule = 0xFFFF;

struct ModuleInfo {
    quint16 number = NoModule;
    QString executable;   // "" when the name is outside the table
};

// The row whose name equals the trimmed moduloMnu exactly (same case, same length).
ModuleInfo LookupModule(const QString &moduloMnu);

} // namespace vyr
