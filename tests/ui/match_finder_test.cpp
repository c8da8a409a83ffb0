// The matches the grid marks, found from the search box's text as the server finds
// the rows: the caption's CONTAINING words and the locator's LIKE text.
#include "ui/match_finder.h"

#include <gtest/gtest.h>

namespace {

using vyr::MatchFinder;
using vyr::MatchSpans;

// The text with every match in brackets.
QString Marked(const QString &text, const MatchSpans &spans)
{
    // Inserts from the last span back to the first, so the offsets of earlier spans are not
    // shifted. Within a span, ']' goes in at End before '[' goes in at start for the same reason.
    // A span of start 0 and length 8 turns "Cadastro de" into "[Cadastro] de".
    QString out = text;
    for (auto s = spans.rbegin(); s != spans.rend(); ++s)
        out.insert(s->End(), QLatin1Char(']')).insert(s->start, QLatin1Char('['));
    return out;
}

// Each case holds the box text, then a caption and a locator, each with the bracketed form the
// finder's spans must give.
struct Case {
    const char *name;
    QString box;
    QString caption;
    QString captionMarked;
    QString locator;
    QString locatorMarked;
};

// gtest prints the case by its name alone.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class Highlight : public testing::TestWithParam<Case> {};

TEST_P(Highlight, MarksWhatTheServerMatched)
{
    const Case &c = GetParam();
    // One finder, built from the box text, serves both fields, because the caption and the locator
    // are matched by different rules.
    const MatchFinder finder(c.box);
    // Compared as std::string so that a failure prints both texts readably.
    EXPECT_EQ(Marked(c.caption, finder.InCaption(c.caption)).toStdString(), c.captionMarked.toStdString());
    EXPECT_EQ(Marked(c.locator, finder.InLocator(c.locator)).toStdString(), c.locatorMarked.toStdString());
}

// Captions match word by word, ignoring case but not accents; words after the first with three
// letters or fewer are skipped, and two blanks end the words. The locator takes the whole trimmed
// text case-exactly, with % joining pieces and _ standing for any one character. A character
// outside the code page turns into ?, so AΩB marks only a literal A?B.
INSTANTIATE_TEST_SUITE_P(
    Cases, Highlight,
    testing::Values(
        Case{"UpperWordFindsLowerAndAccentedCaption", "ARRECADAÇÃO", "Arrecadação de Tributos",
             "[Arrecadação] de Tributos", "Receita > Arrecadação", "Receita > Arrecadação"},
        Case{"AccentMustMatchExactly", "ARRECADACAO", "Arrecadação", "Arrecadação", "ARRECADAÇÃO", "ARRECADAÇÃO"},
        Case{"CapitalsOfTheCodePageBeyondLatin1", "ŸŠŽŒ", "ÿšžœ e ŸŠŽŒ", "[ÿšžœ] e [ŸŠŽŒ]", "ÿšžœ", "ÿšžœ"},
        Case{"ShortLaterWordSkipped", "CADASTRO DE", "Cadastro de Fornecedores", "[Cadastro] de Fornecedores",
             "CADASTRO DE FORNECEDORES", "[CADASTRO DE] FORNECEDORES"},
        Case{"ShortFirstWordCounts", "DE", "Dados de Empenho", "Dados [de] Empenho", "Dados", "Dados"},
        Case{"LaterWordOfFourLetters", "NOTA GUIA", "Guia de Nota Fiscal", "[Guia] de [Nota] Fiscal", "", ""},
        Case{"TwoBlanksEndTheWords", "PEDIDOS  COMPRA", "Pedidos de Compra", "[Pedidos] de Compra",
             "PEDIDOS  COMPRA", "[PEDIDOS  COMPRA]"},
        Case{"OverlappingAndRepeated", "ANA ANANA", "Bananas e ananás", "B[anana]s e [ana]nás", "ANANANA",
             "ANANANA"},
        Case{"RepeatedInTheLocatorOverlapping", "AA", "", "", "AAA BAA", "[AAA] B[AA]"},
        Case{"QuoteInTheWord", "D'OESTE", "Cotações de D'Oeste", "Cotações de [D'Oeste]", "MOVIMENTO > D'OESTE",
             "MOVIMENTO > [D'OESTE]"},
        Case{"LocatorIsCaseExact", "MOVIMENTO", "Movimento", "[Movimento]", "Movimento > MOVIMENTO",
             "Movimento > [MOVIMENTO]"},
        Case{"LocatorTakesTheTrimmedWholeText", "  CADASTROS > BENS ", "Cadastros de Bens",
             "[Cadastros] de [Bens]", "CADASTROS > BENS > IMÓVEIS", "[CADASTROS > BENS] > IMÓVEIS"},
        Case{"UnderscoreIsAnyOneCharacter", "A_C", "A_C", "[A_C]", "xABCx AXC A_C", "x[ABC]x [AXC] [A_C]"},
        Case{"PercentJoinsPieces", "MOV%PED", "Movimento", "Movimento", "MOVIMENTO > PEDIDOS",
             "[MOV]IMENTO > [PED]IDOS"},
        Case{"OutsideTheCodePageGoesAsAQuestionMark", "AΩB", "A?B", "[A?B]", "AΩB A?B", "AΩB [A?B]"},
        Case{"EmptyBoxMarksNothing", "   ", "Cadastro", "Cadastro", "CADASTRO", "CADASTRO"}));

TEST(Highlight, EmptyFinderIsEmpty)
{
    // A finder built with no text, or with blanks only, is empty; one letter is enough to make it
    // non-empty.
    EXPECT_TRUE(MatchFinder().IsEmpty());
    EXPECT_TRUE(MatchFinder(QStringLiteral("  ")).IsEmpty());
    EXPECT_FALSE(MatchFinder(QStringLiteral("A")).IsEmpty());
}

} // namespace
