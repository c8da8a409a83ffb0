/*
 * Prepares message text for display. WithLineBreaks turns the separator, lone LFs and CR LF pairs
 * into single CR characters. ApplyStyleTags strips the tags and records a style per character. It
 * keeps three sequences in step: the text, an upper-cased copy used for searching, and the styles
 * vector. A position found in one is therefore valid in all three.
 */
#include "style_tags.h"

#include "platform/text.h"

#include <array>

namespace vyr {
namespace {

struct StyleTag
{
    const char16_t *tag;
    TextStyleFlag style;
};

// Processed in this order.
constexpr std::array<StyleTag, 3> StyleTags = {{
    {u"<B>", tsBold},
    {u"<I>", tsItalic},
    {u"<U>", tsUnderline},
}};

constexpr QChar LineBreak = u'\r';

} // namespace

QString WithLineBreaks(const QString &text, QChar lineSeparator)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += LineBreak;
            // A CR LF pair becomes one break. When the separator itself is LF, the LF is not
            // skipped here, so the next iteration turns it into a second break.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n' && lineSeparator != u'\n')
                ++i;
        } else if (c == lineSeparator || c == u'\n') {
            out += LineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

StyledText ApplyStyleTags(const QString &text)
{
    StyledText result{text, std::vector<quint8>(size_t(text.size()), 0)};
    // Searched in a copy upper-cased a to z only, kept in step with the text.
    QString upper = UpperAZ(text);

    auto removeAt = [&](qsizetype pos, qsizetype length) {
        result.text.remove(pos, length);
        upper.remove(pos, length);
        result.styles.erase(result.styles.begin() + pos, result.styles.begin() + pos + length);
    };

    for (const StyleTag &entry : StyleTags) {
        const QString tag = QString::fromUtf16(entry.tag);
        for (;;) {
            // Each pass removes the first remaining tag of this kind and its partner, until none
            // is left.
            const qsizetype p = upper.indexOf(tag);
            if (p < 0)
                break;
            removeAt(p, tag.size());
            // The search for the partner starts at p, where the text after the removed tag now
            // begins. For example, "a<B>bc<B>d" loses the first tag at 1, finds the second at 3,
            // and styles positions 1 and 2 ("bc").
            qsizetype end = upper.indexOf(tag, p);
            if (end >= 0)
                removeAt(end, tag.size());
            else
                end = result.text.size();
            // Flags are OR-ed, so text inside both <B> and <I> gets 3. An unmatched tag styles
            // everything up to the end.
            for (qsizetype i = p; i < end; ++i)
                result.styles[size_t(i)] |= entry.style;
        }
    }
    return result;
}

} // namespace vyr
