/*
 * Checks the fixed module table and LookupModule, which maps a module name to its number and
 * executable. The first test compares every row, in table order, with a literal list of nine
 * names, executables and numbers. The second feeds the lookup padded, case-changed and near-miss
 * names. The third checks that the NoModule number, which a failed lookup returns, is never a real
 * row's number.
 */
#include "dispatch/module_table.h"

#include <gtest/gtest.h>

namespace {

using vyr::LookupModule;

TEST(ModuleTable, NineRowsInOrder)
{
    struct Row { QString name, exe; quint16 number; };
    const std::vector<Row> expected{
        {"PRINCIPAL", "VYR7.EXE", 0}, {"BRUNDELA", "BRUNDELA7.EXE", 1}, {"CASTIVO", "CASTIVO7.EXE", 2},
        {"DUMERA", "DUMERA7.EXE", 3}, {"ESPALTO", "ESPALTO7.EXE", 4}, {"FURNIVA", "FURNIVA7.EXE", 5},
        {"GARDELO", "GARDELO7.EXE", 6}, {"HOLMIRA", "HOLMIRA7.EXE", 7}, {"IRMANTO", "IRMANTO7.EXE", 8},
    };
    ASSERT_EQ(vyr::ModuleTable.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        // The lookup goes by name, so a wrong number or executable here means the row for that
        // name is wrong, wherever it sits.
        const vyr::ModuleInfo info = LookupModule(expected[i].name);
        EXPECT_EQ(info.number, expected[i].number);
        EXPECT_EQ(info.executable, expected[i].exe);
        // Reading the table's name field by index is what shows that row i holds the i-th expected
        // name.
        EXPECT_EQ(QString::fromUtf16(vyr::ModuleTable[i].name), expected[i].name);
    }
}

TEST(ModuleTable, NameIsTrimmedThenComparedExactly)
{
    struct Case { const char *why; QString name; quint16 number; QString exe; };
    // Blanks, tab, CR, LF and 0x01 are stripped, but U+00A0 is kept, so the trim goes by code
    // value up to the space character, not by Unicode whitespace. After the trim, any other
    // difference, including letter case, gives NoModule and an empty executable.
    const std::vector<Case> cases{
        {"padded to the field's width", "DUMERA                   ", 3, "DUMERA7.EXE"},
        {"control characters around it", "\t\r\nDUMERA\x01", 3, "DUMERA7.EXE"},
        {"other letter case", "Dumera", vyr::NoModule, ""},
        {"blank inside", "DU MERA", vyr::NoModule, ""},
        {"prefix of a name", "DUMER", vyr::NoModule, ""},
        {"longer than a name", "DUMERAS", vyr::NoModule, ""},
        {"no-break space is not trimmed", QString("DUMERA") + QChar(0xA0), vyr::NoModule, ""},
        {"unknown module", "ZORRO", vyr::NoModule, ""},
        {"empty", "", vyr::NoModule, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const vyr::ModuleInfo info = LookupModule(c.name);
        EXPECT_EQ(info.number, c.number);
        EXPECT_EQ(info.executable, c.exe);
    }
}

TEST(ModuleTable, NoModuleNumberBelongsToNoRow)
{
    EXPECT_EQ(vyr::NoModule, 0xFFFF);
    for (const vyr::ModuleRow &row : vyr::ModuleTable)
        EXPECT_NE(row.number, vyr::NoModule);
}

} // namespace
