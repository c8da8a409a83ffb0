// The highlight's rule for CONTAINING and LIKE on WIN1252 text against the test
// server's: every pair of characters of the code page that the server takes for the
// same letter, and only those, are the same letter for the highlight.
#include "catalogue/search_filter.h"
#include "platform/win1252.h"
#include "tests/support/firebird_test_db.h"
#include "ui/match_finder.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Pairs = std::set<std::pair<int, int>>;

// ƒ: the server upper-cases it to a letter outside the code page and refuses any
// CONTAINING over a text that holds it ("Cannot transliterate character"), so no row
// with it is ever found, or marked.
constexpr int ServerCannotFold = 0x83;

// The printable characters of the code page, by byte (those it cannot carry left out).
std::vector<std::pair<int, QChar>> CodePage()
{
    std::vector<std::pair<int, QChar>> out;
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        if (byte == ServerCannotFold)
            continue;
        const QByteArray one(1, char(byte));
        const QString c = vyr::FromWin1252(one);
        if (c.size() == 1 && vyr::ToWin1252(c) == one && c.front().isPrint())
            out.emplace_back(byte, c.front());
    }
    return out;
}

// The pairs of bytes (a, b) that isql prints for a query selecting them.
Pairs PairsOf(const QString &isqlOutput)
{
    Pairs pairs;
    static const QRegularExpression line(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s*$"),
                                         QRegularExpression::MultilineOption);
    for (auto m = line.globalMatch(isqlOutput); m.hasNext();) {
        const auto hit = m.next();
        pairs.emplace(hit.captured(1).toInt(), hit.captured(2).toInt());
    }
    return pairs;
}

// The pairs of bytes (a, b) whose characters the highlight finds `found` in each other.
template <class Found>
Pairs OursWhere(Found found)
{
    Pairs ours;
    for (const auto &[a, ca] : CodePage())
        for (const auto &[b, cb] : CodePage())
            if (found(QString(ca), QString(cb)))
                ours.emplace(a, b);
    return ours;
}

bool Wildcard(const QString &c)
{
    return c == QLatin1String("%") || c == QLatin1String("_");
}

class ServerRule : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = m_dir.path() + QStringLiteral("/CH.FDB");
        QString sql = QStringLiteral("create table CH (N integer, C varchar(1));\n");
        for (const auto &[byte, c] : CodePage())
            sql += QStringLiteral("insert into CH values (%1, '%2');\n").arg(byte).arg(vyr::AspasDobradas(QString(c)));
        vyr::test::MakeTestDatabase(m_db, sql);
    }

    QTemporaryDir m_dir;
    QString m_db;
};

TEST_F(ServerRule, ContainingFoldsTheLettersTheHighlightFolds)
{
    const Pairs server = PairsOf(vyr::test::RunSql(
        m_db, QStringLiteral("select a.N, b.N from CH a join CH b on a.C containing b.C;\n")));
    const Pairs ours = OursWhere(
        [](const QString &text, const QString &word) { return !vyr::ContainingMatches(text, {word}).empty(); });
    EXPECT_GT(ours.size(), CodePage().size());   // more than each character with itself
    EXPECT_EQ(ours, server);
}

TEST_F(ServerRule, LikeIsExact)
{
    const Pairs server = PairsOf(vyr::test::RunSql(
        m_db, QStringLiteral("select a.N, b.N from CH a join CH b on a.C like b.C where b.C not in ('%', '_');\n")));
    const Pairs ours = OursWhere([](const QString &text, const QString &pattern) {
        return !Wildcard(pattern) && !vyr::LikeMatches(text, pattern).empty();
    });
    EXPECT_EQ(ours.size(), CodePage().size() - 2);   // each character with itself alone
    EXPECT_EQ(ours, server);
}

} // namespace
