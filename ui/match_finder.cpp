#include "ui/match_finder.h"

#include "catalogue/search_filter.h"
#include "platform/text.h"
#include "platform/win1252.h"

#include <QHash>

#include <algorithm>

namespace vyr {
namespace {

constexpr QChar AnyOne = QLatin1Char('_');
constexpr QChar AnyRun = QLatin1Char('%');

// What the server receives for a typed text: the code page cannot carry everything.
QString ThroughCodePage(const QString &text)
{
    return FromWin1252(ToWin1252(text));
}

// Each character of the code page that has a capital in the code page, with it.
QHash<QChar, QChar> CapitalsOfCodePage()
{
    QHash<QChar, QChar> capitals;
    for (int byte = 0; byte < 256; ++byte) {
        const QChar c = FromWin1252(QByteArray(1, char(byte))).front();
        const QChar upper = c.toUpper();
        if (upper != c && ToWin1252(QString(upper)) != QByteArray(1, '?'))
            capitals.insert(c, upper);
    }
    return capitals;
}

QString Folded(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = FoldedForContaining(c);
    return out;
}

// Sorted and joined where they overlap or touch.
MatchSpans Merged(MatchSpans spans)
{
    std::sort(spans.begin(), spans.end(), [](const MatchSpan &a, const MatchSpan &b) { return a.start < b.start; });
    MatchSpans out;
    for (const MatchSpan &s : spans) {
        if (!out.empty() && s.start <= out.back().End())
            out.back().length = std::max(out.back().End(), s.End()) - out.back().start;
        else
            out.push_back(s);
    }
    return out;
}

// Whether `piece` (with '_' for any character) lies in `text` at `at`.
bool PieceAt(const QString &text, qsizetype at, const QString &piece)
{
    if (at + piece.size() > text.size())
        return false;
    for (qsizetype i = 0; i < piece.size(); ++i)
        if (piece[i] != AnyOne && piece[i] != text[at + i])
            return false;
    return true;
}

// The first place at or after `from` where `piece` lies, or -1.
qsizetype FindPiece(const QString &text, const QString &piece, qsizetype from)
{
    for (qsizetype at = from; at + piece.size() <= text.size(); ++at)
        if (PieceAt(text, at, piece))
            return at;
    return -1;
}

} // namespace

QChar FoldedForContaining(QChar c)
{
    static const QHash<QChar, QChar> capitals = CapitalsOfCodePage();
    return capitals.value(c, c);
}

MatchSpans ContainingMatches(const QString &text, const QStringList &words)
{
    const QString folded = Folded(text);
    MatchSpans spans;
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        const QString needle = Folded(word);
        for (qsizetype at = folded.indexOf(needle); at >= 0; at = folded.indexOf(needle, at + 1))
            spans.push_back({int(at), int(needle.size())});
    }
    return Merged(std::move(spans));
}

MatchSpans LikeMatches(const QString &text, const QString &pattern)
{
    QStringList pieces = pattern.split(AnyRun, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return {};
    MatchSpans spans;
    for (qsizetype first = FindPiece(text, pieces.front(), 0); first >= 0;
         first = FindPiece(text, pieces.front(), first + 1)) {
        // The later pieces, each at its first place after the one before.
        MatchSpans found{{int(first), int(pieces.front().size())}};
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const qsizetype at = FindPiece(text, pieces[i], found.back().End());
            if (at < 0)
                return Merged(std::move(spans));   // nor from any later start
            found.push_back({int(at), int(pieces[i].size())});
        }
        spans.insert(spans.end(), found.begin(), found.end());
    }
    return Merged(std::move(spans));
}

MatchFinder::MatchFinder(const QString &boxText)
{
    for (const QString &word : PalavrasDoFiltro(boxText))
        m_words << ThroughCodePage(word);
    m_likeText = ThroughCodePage(Trim(boxText));
}

MatchSpans MatchFinder::InCaption(const QString &caption) const
{
    return ContainingMatches(caption, m_words);
}

MatchSpans MatchFinder::InLocator(const QString &locator) const
{
    return LikeMatches(locator, m_likeText);
}

} // namespace vyr
