// The WHERE clause built from the search box's text, compared character for
// character with the statements the catalogue must receive.
#include "catalogue/search_filter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// Ends with a blank, so an empty filter yields exactly Whole; with a filter, this blank plus the
// filter's own leading blank gives two blanks before WHERE.
const QString SqlBase = QStringLiteral("select * from MENUS ");
// The filter ends in ')' with no blank after it, so "order" follows the parenthesis directly.
const QString SqlOrdem = QStringLiteral("order by MODULO_MNU, IDACAO_MNU");

// Builds the full statement the catalogue receives, so each case pins every character of the
// filter, including its spacing.
QString Statement(const QString &box)
{
    return SqlBase + vyr::MontaFiltro(box) + SqlOrdem;
}

struct Case {
    const char *name;
    QString box;
    QString statement;
};

// gtest prints a parameter through PrintTo, so a failure shows the case's name.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class SearchFilterStatement : public testing::TestWithParam<Case> {};

TEST_P(SearchFilterStatement, IsExact)
{
    EXPECT_EQ(Statement(GetParam().box).toStdString(), GetParam().statement.toStdString());
}

// The expected statement whenever MontaFiltro adds nothing to the base and order.
const QString Whole = QStringLiteral("select * from MENUS order by MODULO_MNU, IDACAO_MNU");

// A box of only blanks and control characters gives no filter, and outer blanks are trimmed. Words
// split at single blanks; after the first, a word under three characters is skipped but does not
// end the list, while the empty word from two blanks does. The LIKE pattern holds the whole
// trimmed text. Quotes are doubled in both, while % and _ stay as typed. The lambda turns each
// case's name into its test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFilterStatement,
    testing::Values(
        Case{"Empty", QString(), Whole},
        Case{"BlanksOnly", QStringLiteral("   "), Whole},
        Case{"ControlCharactersOnly", QStringLiteral("\t \x01 "), Whole},
        Case{"OneWord", QStringLiteral("ABC"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'ABC' OR "
                            "LOCALIZADOR_MNU LIKE '%ABC%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"ShortSecondWordSkipped", QStringLiteral("ABC DE FGHI"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'ABC' OR "
                            "DESCRMENU_MNU CONTAINING 'FGHI' OR LOCALIZADOR_MNU LIKE "
                            "'%ABC DE FGHI%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"TwoBlanksEndTheWordList", QStringLiteral("ABC  FGHI"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'ABC' OR "
                            "LOCALIZADOR_MNU LIKE '%ABC  FGHI%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"OuterBlanksTrimmed", QStringLiteral("  ABC \t "),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'ABC' OR "
                            "LOCALIZADOR_MNU LIKE '%ABC%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"ShortFirstWordCounts", QStringLiteral("DE"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'DE' OR "
                            "LOCALIZADOR_MNU LIKE '%DE%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"SkippedWordsDoNotEndTheList", QStringLiteral("A B XY DEFG"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'A' OR "
                            "DESCRMENU_MNU CONTAINING 'DEFG' OR LOCALIZADOR_MNU LIKE "
                            "'%A B XY DEFG%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"PercentAndUnderscoreKept", QStringLiteral("50% A_B"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING '50%' OR "
                            "LOCALIZADOR_MNU LIKE '%50% A_B%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"QuoteDoubled", QStringLiteral("D'OESTE"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'D''OESTE' OR "
                            "LOCALIZADOR_MNU LIKE '%D''OESTE%')order by MODULO_MNU, IDACAO_MNU")},
        Case{"QuoteInLaterWordDoubled", QStringLiteral("SAO JOAO D'OESTE"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'SAO' OR "
                            "DESCRMENU_MNU CONTAINING 'JOAO' OR DESCRMENU_MNU CONTAINING "
                            "'D''OESTE' OR LOCALIZADOR_MNU LIKE '%SAO JOAO D''OESTE%')order by "
                            "MODULO_MNU, IDACAO_MNU")},
        Case{"InjectionStaysInsideTheLiteral", QStringLiteral("X')/**/--"),
             QStringLiteral("select * from MENUS  WHERE (  DESCRMENU_MNU CONTAINING 'X'')/**/--' OR "
                            "LOCALIZADOR_MNU LIKE '%X'')/**/--%')order by MODULO_MNU, IDACAO_MNU")}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// Characters after the hundredth blank are no word; the pattern keeps them.
TEST(SearchFilter, WordsAfterTheHundredthBlankAreNotUsed)
{
    QString box = QStringLiteral("PRIMEIRA");
    for (int i = 2; i <= 100; ++i)
        box += QStringLiteral(" W%1X").arg(i, 3, 10, QLatin1Char('0'));   // 99 more slots
    box += QStringLiteral(" ALEMDOCEM");                                  // slot 101
    // Only the first 100 words become CONTAINING terms; ALEMDOCEM, the 101st, appears only in the
    // LIKE pattern at the end.
    const QString filter = vyr::MontaFiltro(box);
    EXPECT_TRUE(filter.contains(QStringLiteral("CONTAINING 'W100X'")));
    EXPECT_FALSE(filter.contains(QStringLiteral("CONTAINING 'ALEMDOCEM'")));
    EXPECT_TRUE(filter.endsWith(QStringLiteral(" W100X ALEMDOCEM%')")));
    EXPECT_EQ(filter.count(QStringLiteral("CONTAINING")), 100);
}

TEST(SearchFilter, NoQuoteOutsideLiteralsWhateverIsTyped)
{
    // Outside the literals only the fixed fragments carry quotes: removing every
    // literal must leave the same skeleton for any typed text.
    for (const QString &box : {QStringLiteral("'"), QStringLiteral("''"), QStringLiteral("A' OR 1=1 --"),
                              QStringLiteral("'; DELETE FROM MENUS; --")}) {
        const QString filter = vyr::MontaFiltro(box);
        // Walks the filter as SQL reads it, copying only the text outside literals plus each
        // opening and closing quote.
        QString skeleton;
        bool inside = false;
        for (int i = 0; i < filter.size(); ++i) {
            if (filter[i] == QLatin1Char('\'')) {
                if (inside && i + 1 < filter.size() && filter[i + 1] == QLatin1Char('\'')) {
                    ++i;   // a doubled quote stays inside
                    continue;
                }
                inside = !inside;
                skeleton += QLatin1Char('\'');
            } else if (!inside) {
                skeleton += filter[i];
            }
        }
        // A literal still open at the end would mean typed text escaped its quotes.
        EXPECT_FALSE(inside) << box.toStdString();
        // Each literal collapses to '', so the skeleton can only be the fixed fragments with one
        // or more CONTAINING terms.
        static const QRegularExpression fixedFragmentsOnly(QStringLiteral(
            "^ WHERE \\(  DESCRMENU_MNU CONTAINING ''( OR DESCRMENU_MNU CONTAINING '')* "
            "OR LOCALIZADOR_MNU LIKE ''\\)$"));
        EXPECT_TRUE(fixedFragmentsOnly.match(skeleton).hasMatch())
            << box.toStdString() << " -> " << skeleton.toStdString();
    }
}

} // namespace
