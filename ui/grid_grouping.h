#pragma once
// Grouping of the catalogue grid by module: within a run of consecutive rows of
// the same module the name shows in the run's first row only, and a black line
// closes the run when another row follows. Worked out from the model's rows, never
// from what happens to be visible, so scrolling cannot change it.
#include <QString>
#include <functional>

namespace vyr {

struct GroupMark {
    bool showsName = false;   // the module cell shows the name
    bool lineBelow = false;   // a black line along the row's bottom edge
};

// The mark of `row` among `rowCount` rows whose module names `moduleAt` answers.
GroupMark GroupMarkAt(int row, int rowCount, const std::function<QString(int)> &moduleAt);

} // namespace vyr
