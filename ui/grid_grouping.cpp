/*
 * A row shows its module name when it is first or the row above differs, and gets a line below
 * when a following row differs; out-of-range rows get neither.
 */
#include "ui/grid_grouping.h"

namespace vyr {

GroupMark GroupMarkAt(int row, int rowCount, const std::function<QString(int)> &moduleAt)
{
    GroupMark mark;
    if (row < 0 || row >= rowCount)
        return mark;
    const QString module = moduleAt(row);
    mark.showsName = row == 0 || moduleAt(row - 1) != module;
    mark.lineBelow = row + 1 < rowCount && moduleAt(row + 1) != module;
    return mark;
}

} // namespace vyr
