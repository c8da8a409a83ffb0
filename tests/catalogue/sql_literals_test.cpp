// The literal reader the filter's fuzz target trusts: it must see through doubled
// quotes and notice a literal left open.
#include "tests/support/sql_literals.h"

#include <gtest/gtest.h>

namespace {

using vyr::test::ScanSqlLiterals;

// texts holds each literal's content with doubled quotes undone, and outside is the statement with
// every literal replaced by ?.
struct Case {
    const char *name;
    QString sql;
    bool closed;
    QStringList texts;
    QString outside;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class SqlLiteralsScan : public testing::TestWithParam<Case> {};

TEST_P(SqlLiteralsScan, ReadsLiteralsAndTheRest)
{
    const Case &c = GetParam();
    const auto scan = ScanSqlLiterals(c.sql);
    EXPECT_EQ(scan.closed, c.closed);
    EXPECT_EQ(scan.texts, c.texts);
    EXPECT_EQ(scan.outside, c.outside);
}

// In AdjacentLiterals the four inner quotes are two doubled pairs, so the whole input is one
// literal, a''b. An unclosed literal still yields its text and a ?, with closed false.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlLiteralsScan,
    testing::Values(
        Case{"NoLiteral", "select 1", true, {}, "select 1"},
        Case{"TwoLiterals", "a = 'x' or b = 'y z'", true, {"x", "y z"}, "a = ? or b = ?"},
        Case{"DoubledQuoteStaysInside", "a = 'it''s'; drop", true, {"it's"}, "a = ?; drop"},
        Case{"EmptyLiteral", "a = ''", true, {""}, "a = ?"},
        Case{"AdjacentLiterals", "'a''''b'", true, {"a''b"}, "?"},
        Case{"QuoteClosesThenTextEscapes", "a = 'x'' or 1=1 --'", true, {"x' or 1=1 --"}, "a = ?"},
        Case{"UnclosedLiteral", "a = 'x", false, {"x"}, "a = ?"},
        Case{"UnclosedAfterDoubledQuote", "a = 'x''", false, {"x'"}, "a = ?"}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
