#pragma once
// The message text as the dialog shows it: line separators turned into line breaks
// and the style tags "<B>", "<I>", "<U>" taken out and turned into character styles.
// A pair of equal tags surrounds the styled part; a tag without partner styles the
// rest of the text; the styles of different tags add up.
#include <QChar>
#include <QString>
#include <vector>

namespace vyr {

enum TextStyleFlag : quint8 { tsBold = 1, tsItalic = 2, tsUnderline = 4 };

struct StyledText
{
    QString text;                // line breaks are single U+000D characters
    std::vector<quint8> styles;  // one TextStyleFlag combination per character of text
};

// Replaces every `lineSeparator` by a line break (U+000D). A CR LF pair or a lone LF
// already in the text is one line break too, so every break counts as one character.
QString WithLineBreaks(const QString &text, QChar lineSeparator);

// Removes the style tags from `text` (found without regard to the case of a to z)
// and returns the text with the style of each character.
StyledText ApplyStyleTags(const QString &text);

} // namespace vyr
