#pragma once
// The search's matches in the grid's rows: found once per load, the first time a row
// is painted, and kept until the next load or the next search text.
#include "ui/match_finder.h"

#include <array>
#include <optional>
#include <vector>

namespace vyr {

// The grid columns that show matches.
enum class MatchColumn { Caption, Locator };

class GridHighlights {
public:
    // A new search text: every row is looked at again.
    void SetFinder(MatchFinder finder);
    // New rows.
    void Clear() { m_rows.clear(); }

    // The matches in `text`, the cell of `row` in `column`; found on the first call
    // after a change, then kept.
    const MatchSpans &Of(int row, MatchColumn column, const QString &text);

private:
    MatchFinder m_finder;
    std::vector<std::array<std::optional<MatchSpans>, 2>> m_rows;
};

} // namespace vyr
