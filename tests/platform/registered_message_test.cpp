/*
 * Tests RegisterWindowMessageW, which maps a name to a number that processes share through a
 * "messages" table kept under the RuntimeDirScope's path. RegisterInChild forks a child that
 * registers names through bcast::RegisterMessageName and sends the numbers back through a pipe, so
 * one test can compare numbers between processes. Other tests cover the case rules for names, the
 * range C000 to FFFF, agreement among six children registering at once, the inputs that give zero,
 * and a full table. The remaining ones check a table line left half-written and a runtime
 * directory the code will not use.
 */
#include "platform/registered_message.h"

#include "bcast/registered_message_core.h"
#include "tests/support/receiver_process.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <random>
#include <thread>
#include <QMap>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using vyr::RegisterWindowMessageW;

class RegisteredMessage : public ::testing::Test {
protected:
    // Each test gets a fresh scope; its directory does not exist until the first registration
    // makes it, which the last test relies on.
    void SetUp() override { ASSERT_TRUE(scope.IsValid()); }
    vyr::test::RuntimeDirScope scope;
};

// Registers the names in a child process; its identifiers come back through a pipe.
std::vector<quint32> RegisterInChild(const std::vector<QString> &names)
{
    // The names are converted before the fork, so the child only registers and writes.
    std::vector<std::u16string> wide;
    for (const QString &n : names)
        wide.push_back(n.toStdU16String());
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // Each number goes down the pipe as four raw bytes in the order of the names; a short
        // write ends the child with status 1.
        for (const std::u16string &n : wide) {
            const std::uint32_t id = vyr::bcast::RegisterMessageName(n);
            if (::write(fds[1], &id, sizeof id) != sizeof id)
                ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::vector<quint32> ids(names.size(), 0);
    std::size_t got = 0;
    // Stops at end of file or a short read, so a child that fails partway yields fewer numbers.
    while (got < ids.size() && ::read(fds[0], &ids[got], sizeof(quint32)) == sizeof(quint32))
        ++got;
    ::close(fds[0]);
    // waitpid reaps the child whatever happened, so no zombie is left.
    int status = 0;
    ::waitpid(child, &status, 0);
    // Any missing number makes the result empty, which callers catch by checking its size.
    return got == ids.size() ? ids : std::vector<quint32>{};
}

TEST_F(RegisteredMessage, SameNameSameIdentifierInTwoProcesses)
{
    const quint32 here = RegisterWindowMessageW("ZivuDavedovuze");
    EXPECT_NE(here, 0u);
    const std::vector<quint32> there = RegisterInChild({"ZivuDavedovuze", "OutraMensagem"});
    ASSERT_EQ(there.size(), 2u);
    // A name registered here first gives the child the same number.
    EXPECT_EQ(there[0], here);
    // A name first registered by the other process is known here under its number.
    EXPECT_EQ(RegisterWindowMessageW("OutraMensagem"), there[1]);
    EXPECT_NE(there[1], here);
}

TEST_F(RegisteredMessage, LettersAZAreComparedWithoutCaseOthersExactly)
{
    const quint32 id = RegisterWindowMessageW("ZivuDavedovuze");
    // Case is ignored for A to Z, but the trailing blank makes a distinct name.
    EXPECT_EQ(RegisterWindowMessageW("zivudavedovuze"), id);
    EXPECT_EQ(RegisterWindowMessageW("ZIVUDAVEDOVUZE"), id);
    EXPECT_NE(RegisterWindowMessageW("ZivuDavedovuze "), id);
    const quint32 lower = RegisterWindowMessageW(QStringLiteral("ação"));
    const quint32 upper = RegisterWindowMessageW(QStringLiteral("AÇÃO"));
    EXPECT_NE(lower, 0u);
    EXPECT_NE(upper, 0u);
    EXPECT_NE(lower, upper);
    // "AçãO" matches "ação" because only the ASCII a and o differ in case, while Ç and Ã make
    // "AÇÃO" a different name.
    EXPECT_EQ(RegisterWindowMessageW(QStringLiteral("AçãO")), lower);
}

TEST_F(RegisteredMessage, IdentifiersLieFromC000ToFFFFAndDiffer)
{
    std::vector<quint32> ids;
    for (int i = 0; i < 50; ++i) {
        const quint32 id = RegisterWindowMessageW(QStringLiteral("Mensagem%1").arg(i));
        EXPECT_GE(id, 0xC000u);
        EXPECT_LE(id, 0xFFFFu);
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    // All 50 numbers lie in range and no two names share one.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "two names share a number";
}

TEST_F(RegisteredMessage, ConcurrentRegistrationsAgree)
{
    std::vector<QString> names;
    for (int i = 0; i < 30; ++i)
        names.push_back(QStringLiteral("Concorrente%1").arg(i));
    constexpr int Processes = 6;
    std::vector<std::vector<QString>> orders;
    std::vector<pid_t> children;
    std::vector<int> pipes;
    // A fixed seed gives each child the same shuffled order on every run.
    std::mt19937 random(1234);
    // All children start before any is read, so their registrations overlap.
    for (int p = 0; p < Processes; ++p) {
        std::vector<QString> order = names;
        std::shuffle(order.begin(), order.end(), random);
        orders.push_back(order);
    }
    std::vector<std::vector<quint32>> results(Processes);
    std::vector<std::thread> threads;
    for (int p = 0; p < Processes; ++p)
        threads.emplace_back([&, p] { results[p] = RegisterInChild(orders[p]); });
    for (std::thread &t : threads)
        t.join();
    QMap<QString, quint32> agreed;
    for (int p = 0; p < Processes; ++p) {
        ASSERT_EQ(results[p].size(), names.size()) << "process " << p;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString &name = orders[p][i];
            EXPECT_NE(results[p][i], 0u);
            // The first number seen for a name becomes the reference that every other child's
            // number for it must equal.
            if (!agreed.contains(name))
                agreed[name] = results[p][i];
            EXPECT_EQ(agreed[name], results[p][i]) << qPrintable(name);
        }
    }
    QList<quint32> ids = agreed.values();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    // The parent, registering after all the children, must get the same numbers they agreed on.
    for (const QString &name : names)
        EXPECT_EQ(RegisterWindowMessageW(name), agreed[name]);
}

TEST_F(RegisteredMessage, FailuresGiveZero)
{
    EXPECT_EQ(RegisterWindowMessageW(QString()), 0u);
    EXPECT_EQ(RegisterWindowMessageW(QStringLiteral("")), 0u);
    // 255 units is the longest name accepted; 256 gives zero.
    EXPECT_EQ(RegisterWindowMessageW(QString(256, u'A')), 0u);
    EXPECT_NE(RegisterWindowMessageW(QString(255, u'A')), 0u);
    // Eight UTF-16 units with a NUL inside; such a name gives zero.
    EXPECT_EQ(RegisterWindowMessageW(QString::fromUtf16(u"com\0nulo", 8)), 0u);
}

TEST_F(RegisteredMessage, FullTableGivesZeroButKnownNamesStillAnswer)
{
    const quint32 first = RegisterWindowMessageW("Primeira");
    // The scope starts with no table, so the first name gets the lowest number.
    ASSERT_EQ(first, 0xC000u);
    // The table of another process that already filled the last number.
    QFile table(scope.Path() + "/messages");
    ASSERT_TRUE(table.open(QIODevice::Append));
    table.write("FFFF 0055004C00540049004D0041\n"); // "ULTIMA"
    table.close();
    // C001 to FFFE are still free, yet the new name gets zero, so numbers are not taken from gaps
    // below the highest one in the table.
    EXPECT_EQ(RegisterWindowMessageW("Nova"), 0u);
    // Known names still answer when the table is full, without regard to the case of A to Z.
    EXPECT_EQ(RegisterWindowMessageW("primeira"), first);
    EXPECT_EQ(RegisterWindowMessageW("ultima"), 0xFFFFu);
}

TEST_F(RegisteredMessage, UnfinishedLineOfADeadWriterIsIgnored)
{
    const quint32 first = RegisterWindowMessageW("Primeira");
    QFile table(scope.Path() + "/messages");
    ASSERT_TRUE(table.open(QIODevice::Append));
    // No newline follows, so the line is unfinished; the next registration must neither take it as
    // a claim on C001 nor be broken by it.
    table.write("C001 00");
    table.close();
    const quint32 second = RegisterWindowMessageW("Segunda");
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(RegisterWindowMessageW("Segunda"), second);
}

TEST_F(RegisteredMessage, UnusableRuntimeDirectoryGivesZero)
{
    // mkdir succeeds because no registration has made the directory yet; made here with mode 0755,
    // it is expected to make registration give zero.
    ASSERT_EQ(::mkdir(QFile::encodeName(scope.Path()).constData(), 0755), 0);
    EXPECT_EQ(RegisterWindowMessageW("ZivuDavedovuze"), 0u);
}

} // namespace
