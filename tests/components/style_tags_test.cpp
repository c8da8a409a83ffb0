/*
 * Checks two text helpers. ApplyStyleTags strips <B>, <I> and <U> tags from a text and gives each
 * remaining character a style made of bits. WithLineBreaks turns a chosen separator, and each kind
 * of line break, into one CR.
 */
#include "components/msgdlg/style_tags.h"

#include <gtest/gtest.h>

#include <string>

using vyr::ApplyStyleTags;
using vyr::WithLineBreaks;

namespace {

// One letter per character: '.' plain, otherwise the sum of b=1, i=2, u=4 as a digit.
std::string StyleString(const vyr::StyledText &t)
{
    // For example, bold plus underline gives 1 + 4, written '5', and all three give '7'.
    std::string out;
    for (quint8 s : t.styles)
        out += s == 0 ? '.' : char('0' + s);
    return out;
}

struct TagCase
{
    std::string name;
    QString input;
    QString text;
    std::string styles;
};

void PrintTo(const TagCase &c, std::ostream *os)
{
    *os << c.name;
}

class StyleTagsTest : public testing::TestWithParam<TagCase>
{
};

// Each tag switches its own style on and then off again, so an unpaired tag styles every later
// character, line breaks included.
TEST_P(StyleTagsTest, RemovesTagsAndStylesTheSpans)
{
    const TagCase &c = GetParam();
    // The text and its styles come back together in one StyledText, so the styles line up with
    // out.text character by character.
    const vyr::StyledText out = ApplyStyleTags(c.input);
    EXPECT_EQ(out.text, c.text);
    EXPECT_EQ(StyleString(out), c.styles);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StyleTagsTest,
    testing::Values(
        TagCase{"NoTags", QStringLiteral("abc"), QStringLiteral("abc"), "..."},
        TagCase{"Pair", QStringLiteral("a<B>bc<B>d"), QStringLiteral("abcd"), ".11."},
        TagCase{"UnpairedStylesTheRest", QStringLiteral("ab<B>cd\rEF"), QStringLiteral("abcd\rEF"), "..11111"},
        TagCase{"LowerCaseTwice", QStringLiteral("x<b>yz<b>w"), QStringLiteral("xyzw"), ".11."},
        TagCase{"MixedCase", QStringLiteral("<i>a<I>b"), QStringLiteral("ab"), "2."},
        TagCase{"TwoPairsOfOneTag", QStringLiteral("<U>a<U>b<U>c<U>"), QStringLiteral("abc"), "4.4"},
        // Bold over "abcd", italic over "cdef": the styles add up where they meet.
        TagCase{"DifferentTagsOverlap", QStringLiteral("<B>ab<I>cd<B>ef<I>g"), QStringLiteral("abcdefg"),
                "113322."},
        TagCase{"AllThree", QStringLiteral("<B><I><U>x"), QStringLiteral("x"), "7"},
        TagCase{"LineBreakCountsOnce", QStringLiteral("a\r<B>b"), QStringLiteral("a\rb"), "..1"},
        // Only the letters a to z match without regard to case: a dotless i is no tag.
        TagCase{"OnlyAsciiLettersFold", QStringLiteral("<\u0131>x"), QStringLiteral("<\u0131>x"), "...."},
        TagCase{"EmptySpan", QStringLiteral("a<B><B>b"), QStringLiteral("ab"), ".."},
        TagCase{"Empty", QString(), QString(), ""}),
    [](const testing::TestParamInfo<TagCase> &info) { return info.param.name; });

// Two separators in a row give two breaks, and a '|' is kept when another separator is asked for.
TEST(WithLineBreaks, TurnsTheSeparatorIntoOneLineBreak)
{
    EXPECT_EQ(WithLineBreaks(QStringLiteral("um|dois||três"), u'|'), QStringLiteral("um\rdois\r\rtrês"));
    EXPECT_EQ(WithLineBreaks(QStringLiteral("a#b|c"), u'#'), QStringLiteral("a\rb|c"));
}

TEST(WithLineBreaks, KeepsEveryOtherBreakOneCharacterLong)
{
    // A CR LF pair becomes one CR, and a lone LF becomes a CR as well.
    EXPECT_EQ(WithLineBreaks(QStringLiteral("a\r\nb\nc\rd"), u'|'), QStringLiteral("a\rb\rc\rd"));
}

} // namespace
