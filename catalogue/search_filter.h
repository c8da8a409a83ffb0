#pragma once
// The WHERE clause that the search box turns into: one CONTAINING test on the menu
// caption per usable word and one LIKE test on the locator with the whole text.
// Pure: no window, no database.
#include <QString>
#include <QStringList>

namespace vyr {

// Number of word slots the box text is split into; words after the last slot are
// not tested (the locator pattern still holds the whole text).
inline constexpr int FiltroSlots = 100;

// The filter for the box text `boxText` (trimmed here): empty for an empty or
// blank text, else " WHERE ( ... %')". Every single quote of the words and of the
// text is doubled, so whatever is typed stays inside its string literal.
QString MontaFiltro(const QString &boxText);

// The words the filter tests the caption with, as typed (not yet quoted): the first
// word whatever its length, then the later ones of four characters or more, up to
// the first empty slot (two blanks in a row end the list).
QStringList PalavrasDoFiltro(const QString &boxText);

// A text as the inside of an SQL string literal: every ' becomes ''.
QString AspasDobradas(const QString &text);

} // namespace vyr
