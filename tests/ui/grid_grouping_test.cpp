// Grouping by module, worked out from the rows alone.
#include "ui/grid_grouping.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vyr {
namespace {

// Calls GroupMarkAt for each row in order, with a lambda that reads the module of any row from the
// list.
std::vector<GroupMark> Marks(const QStringList &modules)
{
    std::vector<GroupMark> marks;
    for (int r = 0; r < modules.size(); ++r)
        marks.push_back(GroupMarkAt(r, int(modules.size()), [&](int i) { return modules[i]; }));
    return marks;
}

TEST(GridGrouping, ThreeRowRunThenAnotherModule)
{
    const auto m = Marks({QStringLiteral("COMPRAS"), QStringLiteral("COMPRAS"), QStringLiteral("COMPRAS"),
                          QStringLiteral("FROTA")});
    // COMPRAS ×3 then FROTA: names on rows 0 and 3. Only row 2, the end of the first run, has a
    // line; row 3 ends the list, so it has none.
    const bool names[] = {true, false, false, true};
    const bool lines[] = {false, false, true, false};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(m[size_t(r)].showsName, names[r]) << r;
        EXPECT_EQ(m[size_t(r)].lineBelow, lines[r]) << r;
    }
}

TEST(GridGrouping, LastRunHasNoLineAndSingleRowsAreRunsOfTheirOwn)
{
    const auto m = Marks({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(m[size_t(r)].showsName) << r;
    EXPECT_TRUE(m[0].lineBelow);
    EXPECT_TRUE(m[1].lineBelow);
    EXPECT_FALSE(m[2].lineBelow);
}

TEST(GridGrouping, NamesCompareExactly)
{
    // Case and trailing blanks make another module, as the field values differ.
    const auto m = Marks({QStringLiteral("COMPRAS"), QStringLiteral("Compras"), QStringLiteral("Compras ")});
    EXPECT_TRUE(m[1].showsName);
    EXPECT_TRUE(m[2].showsName);
}

TEST(GridGrouping, EmptyAndOutOfRange)
{
    EXPECT_TRUE(Marks({}).empty());
    // A lone null module name still counts as a run of one row.
    const auto single = Marks({QString()});
    EXPECT_TRUE(single[0].showsName);
    EXPECT_FALSE(single[0].lineBelow);
    int asked = 0;
    // Row 5 of 3 is out of range. It gets an all-false mark, and the lambda is never called, as
    // asked staying at zero shows.
    const GroupMark outside = GroupMarkAt(5, 3, [&](int) { ++asked; return QString(); });
    EXPECT_FALSE(outside.showsName);
    EXPECT_FALSE(outside.lineBelow);
    EXPECT_EQ(asked, 0);
}

} // namespace
} // namespace vyr
