/*
 * Caches a row's match spans per column, found lazily by the current finder; SetFinder swaps the
 * finder and drops every cached row, so the next Of call finds them again.
 */
#include "ui/grid_highlights.h"

namespace vyr {

void GridHighlights::SetFinder(MatchFinder finder)
{
    m_finder = std::move(finder);
    Clear();
}

const MatchSpans &GridHighlights::Of(int row, MatchColumn column, const QString &text)
{
    static const MatchSpans none;
    if (row < 0 || m_finder.IsEmpty())
        return none;
    // Asking for row 5 with two rows cached grows the table to six rows, whose new cells stay
    // empty until asked for.
    if (std::size_t(row) >= m_rows.size())
        m_rows.resize(std::size_t(row) + 1);
    std::optional<MatchSpans> &cell = m_rows[std::size_t(row)][std::size_t(column)];
    if (!cell)
        cell = column == MatchColumn::Caption ? m_finder.InCaption(text) : m_finder.InLocator(text);
    return *cell;
}

} // namespace vyr
