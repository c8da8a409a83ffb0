#pragma once
// Which parts of a row made it match the search: the caption's CONTAINING words and
// the locator's LIKE text, found as the server finds them. Pure: no window, no database.
//
//   const MatchFinder finder(msk01->text());          // once per search text
//   const MatchSpans inCaption = finder.InCaption(caption);
//   const MatchSpans inLocator = finder.InLocator(locator);
#include <QString>
#include <QStringList>

#include <vector>

namespace vyr {

// A run of characters of a text: [start, start + length).
struct MatchSpan {
    int start = 0;
    int length = 0;
    int End() const { return start + length; }
    friend bool operator==(const MatchSpan &, const MatchSpan &) = default;
};

// Sorted, neither overlapping nor touching.
using MatchSpans = std::vector<MatchSpan>;

// CONTAINING on WIN1252 text ignores letter case the server's way: a letter and its
// capital match when the capital is a character of the code page too (ç and Ç,
// ÿ and Ÿ, š and Š), while a letter never matches its unaccented form.
QChar FoldedForContaining(QChar c);

// Every occurrence of every word in the text, as CONTAINING finds them.
MatchSpans ContainingMatches(const QString &text, const QStringList &words);

// Every occurrence of the pattern in the text as LIKE '%pattern%' takes it: case and
// accents exact, '_' any one character, '%' any run of characters (each piece between
// them marked where it was found).
MatchSpans LikeMatches(const QString &text, const QString &pattern);

class MatchFinder {
public:
    MatchFinder() = default;   // finds nothing
    // From the search box's text, with the words and the text that the filter sends.
    explicit MatchFinder(const QString &boxText);

    bool IsEmpty() const { return m_words.isEmpty() && m_likeText.isEmpty(); }
    MatchSpans InCaption(const QString &caption) const;
    MatchSpans InLocator(const QString &locator) const;

private:
    QStringList m_words;   // as the server gets them, through the code page
    QString m_likeText;
};

} // namespace vyr
