/*
 * Tests StatusWord, which turns a status number into its status-bar word, and AplicacoesAbertas,
 * which writes the count of open applications. Codes 0 to 3 and 99 each have their own word, and
 * 99's word is empty. Every other value, including -1, 98, 100 and both qint32 extremes, gives one
 * shared fallback word.
 */
#include "ui/status_words.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct WordCase {
    const char *name;
    qint32 status;
    const char16_t *word;
};

const WordCase WordCases[] = {
    {"NoAnswer", 0, u"Sem Responsta"},
    {"Reading", 1, u"Lendo"},
    {"Taken", 2, u"OK"},
    {"NoApplication", 3, u"Nenhuma Aplicação Aberta"},
    {"Cleared", 99, u""},
    {"Four", 4, u"Sem Respostas"},
    {"MinusOne", -1, u"Sem Respostas"},
    {"NinetyEight", 98, u"Sem Respostas"},
    {"Hundred", 100, u"Sem Respostas"},
    {"Lowest", std::numeric_limits<qint32>::min(), u"Sem Respostas"},
    {"Highest", std::numeric_limits<qint32>::max(), u"Sem Respostas"},
};

void PrintTo(const WordCase &c, std::ostream *os)
{
    *os << c.name;
}

class StatusWordTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(StatusWordTable, GivesTheWordOfTheTable)
{
    const WordCase &c = GetParam();
    // The table holds char16_t literals, so fromUtf16 turns them into QStrings for comparison.
    EXPECT_EQ(vyr::StatusWord(c.status), QString::fromUtf16(c.word));
}

INSTANTIATE_TEST_SUITE_P(Statuses, StatusWordTable, ::testing::ValuesIn(WordCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StatusWord, ZeroAndOtherValuesAreToldApart)
{
    EXPECT_NE(vyr::StatusWord(0), vyr::StatusWord(5));
    // Both words are 13 characters long, so only their text tells 0 apart from the fallback.
    EXPECT_EQ(vyr::StatusWord(0).size(), 13);
    EXPECT_EQ(vyr::StatusWord(5).size(), 13);
}

TEST(StatusWord, NoApplicationKeepsItsAccent)
{
    const QString word = vyr::StatusWord(3);
    EXPECT_TRUE(word.contains(QChar(0x00E7))); // ç
    EXPECT_TRUE(word.contains(QChar(0x00E3))); // ã
}

TEST(AplicacoesAbertas, WritesTheCountInDecimal)
{
    EXPECT_EQ(vyr::AplicacoesAbertas(3), QStringLiteral("Aplicações Abertas: 3"));
    EXPECT_EQ(vyr::AplicacoesAbertas(0), QStringLiteral("Aplicações Abertas: 0"));
    // Plain decimal: a minus sign for negatives and no digit grouping, as 1234567 shows.
    EXPECT_EQ(vyr::AplicacoesAbertas(-1), QStringLiteral("Aplicações Abertas: -1"));
    EXPECT_EQ(vyr::AplicacoesAbertas(1234567), QStringLiteral("Aplicações Abertas: 1234567"));
}

} // namespace
