/*
 * Fills a QTextDocument from styled text and measures it. Each '\r' starts a new block. The
 * characters between breaks go in as runs of equal style flags, each with a format made from those
 * flags and the one colour. styles is read at every index of text, so it must be at least as long.
 * The size is taken from a document set up without wrap or margin.
 */
#include "message_document.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace vyr {
namespace {

QTextCharFormat FormatFor(quint8 styles, const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontWeight((styles & tsBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic((styles & tsItalic) != 0);
    format.setFontUnderline((styles & tsUnderline) != 0);
    return format;
}

} // namespace

void BuildMessageDocument(QTextDocument &document, const StyledText &text, const QFont &font, const QColor &color)
{
    document.clear();
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(-1);

    QTextCursor cursor(&document);
    cursor.setCharFormat(FormatFor(0, color));
    qsizetype i = 0;
    const qsizetype size = text.text.size();
    while (i < size) {
        if (text.text.at(i) == u'\r') {
            // The break character itself is not inserted; its style becomes the new block's
            // character format.
            cursor.insertBlock(cursor.blockFormat(), FormatFor(text.styles[size_t(i)], color));
            ++i;
            continue;
        }
        // One run of characters of the same styles up to the next line break.
        qsizetype end = i + 1;
        // A run ends at a style change or a break, so styles 0,0,1 on "abc" give two inserts: "ab"
        // and "c".
        while (end < size && text.text.at(end) != u'\r' && text.styles[size_t(end)] == text.styles[size_t(i)])
            ++end;
        cursor.insertText(text.text.mid(i, end - i), FormatFor(text.styles[size_t(i)], color));
        i = end;
    }
}

QSize MeasureMessage(const QTextDocument &document)
{
    return QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
}

} // namespace vyr
