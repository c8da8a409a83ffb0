#include "ui/pane_text.h"

#include <QPlainTextEdit>

namespace vyr {
namespace {

// What ends a paragraph in a plain-text document.
bool EndsParagraph(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QString PaneParagraphs(const QString &text, qsizetype limit)
{
    QString out;
    qsizetype copied = 0;       // text before this is in `out`
    qsizetype pieceStart = 0;   // of the piece being measured
    qsizetype lastBlank = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (EndsParagraph(c)) {
            pieceStart = i + 1;
            lastBlank = -1;
            continue;
        }
        if (i - pieceStart >= limit) {
            // The piece is full: it ends after its last blank, or here.
            qsizetype end = lastBlank > pieceStart ? lastBlank + 1 : i;
            if (end == i && c.isLowSurrogate() && text.at(i - 1).isHighSurrogate())
                --end;   // never between the halves of one character
            if (out.isEmpty())
                out.reserve(text.size() + text.size() / limit + 1);
            out += QStringView(text).mid(copied, end - copied);
            out += QLatin1Char('\n');
            copied = pieceStart = end;
            lastBlank = -1;
        }
        if (IsBlank(c))
            lastBlank = i;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

void ShowPaneText(QPlainTextEdit &pane, const QString &text)
{
    // Plain text: catalogue text is never read as rich text.
    pane.setPlainText(PaneParagraphs(text));
}

} // namespace vyr
