#pragma once
// Catalogue text of any size in the window's text panes and the memo viewer. The
// toolkit lays a paragraph out whole, and one paragraph of a megabyte takes seconds
// (far more when it holds no break point); the panes lay out only the paragraphs
// they show, so a long paragraph is handed to them in pieces.
#include <QString>

class QPlainTextEdit;

namespace vyr {

// Paragraphs up to this many characters are shown as they are: a pane line holds
// well under a hundred, so pieces this long look like the whole paragraph.
inline constexpr qsizetype PaneParagraphLimit = 4096;

// The text with every paragraph longer than `limit` characters broken into pieces
// of at most `limit`: after the last blank within the limit, or at the limit when
// there is none. Shorter paragraphs, and the line ends between them, stay as they are.
QString PaneParagraphs(const QString &text, qsizetype limit = PaneParagraphLimit);

// Shows the text in the pane, as plain text, broken as above.
void ShowPaneText(QPlainTextEdit &pane, const QString &text);

} // namespace vyr
