// BCASTDLL.DLL with real processes: vyr-modulo instances receive what the
// library's entries send, in a runtime directory of the test's own.
#include "bcast/bcast_receiver.h"
#include "bcast/registered_message_core.h"
#include "bcast/runtime_dir.h"
#include "tests/support/bcast_entries.h"
#include "tests/support/receiver_process.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vyr::test::ReceiverProcess;
using vyr::test::RuntimeDirScope;

// Status codes the library's Broadcast entries return. As the tests below use them: 0 when
// receivers exist but none took the request, 1 when one answered busy, 2 when one took it, 3 when
// no receiver is registered for the target at all. A refused runtime directory gives -1 instead
// (see ExpectRefused).
constexpr int StatusNoAnswer = 0;
constexpr int StatusBusy = 1;
constexpr int StatusTaken = 2;
constexpr int StatusNoReceiver = 3;
// Module numbers passed as wParam. A vyr-modulo started with "BRUNDELA" answers only requests
// carrying 1, and one started with "CASTIVO" only those carrying 2. A request for the other module
// is ignored and counts as no answer.
constexpr std::uint16_t Brundela = 1;
constexpr std::uint16_t Castivo = 2;
// Upper bound in milliseconds for a broadcast that meets a receiver which does not answer: the
// call must give up and return before this much time has passed.
constexpr qint64 BoundMs = 500;

// Builds a length-prefixed string as the class-name entries take it: the first byte is the length,
// then the characters, with no terminator. For example, Short("outra") gives 5 followed by the
// five letters. The length is cast to one byte, so only names up to 255 bytes keep their true
// length.
std::vector<std::uint8_t> Short(const char *text)
{
    std::vector<std::uint8_t> s;
    s.push_back(static_cast<std::uint8_t>(std::strlen(text)));
    for (const char *c = text; *c; ++c)
        s.push_back(static_cast<std::uint8_t>(*c));
    return s;
}

class Broadcast : public ::testing::Test {
protected:
    // Each test starts with the fresh runtime directory held by scope. The message id is
    // registered by name and narrowed to 16 bits for the Broadcast calls. A zero id means
    // registration failed, so the test stops before any broadcast would use it.
    void SetUp() override
    {
        ASSERT_TRUE(scope.IsValid());
        ASSERT_FALSE(vyr::test::VyrModuloPath().isEmpty()) << "vyr-modulo not built";
        message = static_cast<std::uint16_t>(BcastRegisterMessage("ZivuDavedovuze"));
        ASSERT_NE(message, 0);
    }

    // Starts vyr-modulo and waits until the library counts `expected` receivers.
    std::unique_ptr<ReceiverProcess> Start(const QStringList &args, int expected)
    {
        // The receiver process is started first, then NumMsgReceivers is polled for up to 5
        // seconds. A count that never reaches expected only records a failure; the process is
        // still returned, so later expectations show what went wrong. Because the count covers
        // every receiver in the directory, callers pass the running total (1, 2, 3…).
        auto p = std::make_unique<ReceiverProcess>(args);
        EXPECT_TRUE(p->Started());
        EXPECT_TRUE(QTest::qWaitFor([&] { return NumMsgReceivers() == expected; }, 5000))
            << "receivers: " << NumMsgReceivers();
        return p;
    }

    // The test's own runtime directory. Counts, walks and socket files see only the receivers this
    // test made.
    RuntimeDirScope scope;
    std::uint16_t message = 0;
};

TEST_F(Broadcast, NoReceiverGivesThreeAtOnce)
{
    // With nothing registered, the answer must come at once. The 100 ms bound catches a call that
    // waits on an empty directory. The walk then starts at 0, not at a receiver number.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(BroadcastToAll(message, Brundela, 10), StatusNoReceiver);
    EXPECT_LT(timer.elapsed(), 100);
    EXPECT_EQ(NumMsgReceivers(), 0);
    EXPECT_EQ(FirstReceiverAssigned(), 0);
}

TEST_F(Broadcast, ReceiverInAnotherProcessGetsMessageWParamAndLParam)
{
    // The receiver prints each lParam it takes as one line. The negative value -7 checks that the
    // 32-bit lParam keeps its sign on the way to another process.
    auto brundela = Start({"BRUNDELA"}, 1);
    EXPECT_EQ(BroadcastToAll(message, Brundela, 4321), StatusTaken);
    EXPECT_EQ(brundela->ReadLine(), std::optional<QString>("4321"));
    EXPECT_EQ(BroadcastToAll(message, Brundela, -7), StatusTaken);
    EXPECT_EQ(brundela->ReadLine(), std::optional<QString>("-7"));
}

TEST_F(Broadcast, OtherModuleNumberOrOtherMessageIsLeftAlone)
{
    auto brundela = Start({"BRUNDELA"}, 1);
    // The receiver exists, so a request for the wrong module gives 0, not 3. A message registered
    // under another name also gives 0, and the receiver prints nothing for either.
    EXPECT_EQ(BroadcastToAll(message, Castivo, 55), StatusNoAnswer);
    const auto other = static_cast<std::uint16_t>(BcastRegisterMessage("OutraMensagem"));
    ASSERT_NE(other, message);
    EXPECT_EQ(BroadcastToAll(other, Brundela, 56), StatusNoAnswer);
    EXPECT_EQ(BroadcastToAll(message, Brundela, 57), StatusTaken);
    // Only the request for its own module, with the right message, was printed.
    EXPECT_EQ(brundela->ReadLine(), std::optional<QString>("57"));
}

TEST_F(Broadcast, SleepingReceiverGivesZeroWithinTheBound)
{
    // Started with --sleep-ms 1000, this receiver does not answer in time. The broadcast must wait
    // at least 300 ms for it, give up before BoundMs, and report no answer.
    auto sleeper = Start({"--sleep-ms", "1000", "BRUNDELA"}, 1);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(BroadcastToAll(message, Brundela, 1), StatusNoAnswer);
    EXPECT_LT(timer.elapsed(), BoundMs);
    EXPECT_GE(timer.elapsed(), 300) << "did not wait for the receiver's answer";
    // A second broadcast while the receiver still sleeps is bounded too.
    timer.restart();
    EXPECT_EQ(BroadcastToAll(message, Brundela, 2), StatusNoAnswer);
    EXPECT_LT(timer.elapsed(), BoundMs);
}

TEST_F(Broadcast, BusyReceiverGivesOne)
{
    // A --busy receiver answers busy. It must print nothing, because it did not take the request.
    auto busy = Start({"--busy", "BRUNDELA"}, 1);
    EXPECT_EQ(BroadcastToAll(message, Brundela, 3), StatusBusy);
    EXPECT_EQ(busy->ReadAvailable(), QByteArray());
}

TEST_F(Broadcast, TakenWinsOverBusyAndSleepingWithoutWaitingForThem)
{
    // Three receivers of the same module, with each Start waiting for the running total. The
    // taker's answer decides the result at once. The elapsed time must stay under 350 ms, which is
    // above the 300 ms the sleeper alone would cost, so the call may not wait out the sleeper.
    auto sleeper = Start({"--sleep-ms", "1000", "BRUNDELA"}, 1);
    auto busy = Start({"--busy", "BRUNDELA"}, 2);
    auto taker = Start({"BRUNDELA"}, 3);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(BroadcastToAll(message, Brundela, 99), StatusTaken);
    EXPECT_LT(timer.elapsed(), 350) << "waited for the sleeping receiver";
    EXPECT_EQ(taker->ReadLine(), std::optional<QString>("99"));
}

TEST_F(Broadcast, BusyWinsOverSilence)
{
    // The silent receiver is of the other module and gives 0. The busy receiver's 1 outranks it,
    // so the result is 1.
    auto silent = Start({"CASTIVO"}, 1);
    auto busy = Start({"--busy", "BRUNDELA"}, 2);
    EXPECT_EQ(BroadcastToAll(message, Brundela, 4), StatusBusy);
}

TEST_F(Broadcast, ReceiverKilledHardIsDroppedAndCleanedUp)
{
    auto first = Start({"BRUNDELA"}, 1);
    auto second = Start({"CASTIVO"}, 2);
    // Receiver numbers are positive. The first number is kept so its socket file can be checked
    // after the kill.
    const std::int32_t firstNumber = FirstReceiverAssigned();
    ASSERT_GT(firstNumber, 0);
    // KillHard gives the receiver no chance to unregister. Even so, the very next count must
    // already be 1, and the dead receiver's .sock file must be gone.
    first->KillHard();
    EXPECT_EQ(NumMsgReceivers(), 1);
    const QString socket = scope.Path() + "/" + QString::number(firstNumber) + ".sock";
    EXPECT_FALSE(QFileInfo::exists(socket)) << "stale socket left behind";
    // A receiver is still registered but none serves Brundela, so the result is 0. Once the second
    // receiver is killed, nothing is registered and the result becomes 3.
    EXPECT_EQ(BroadcastToAll(message, Brundela, 5), StatusNoAnswer);
    EXPECT_EQ(BroadcastToAll(message, Castivo, 6), StatusTaken);
    EXPECT_EQ(second->ReadLine(), std::optional<QString>("6"));
    second->KillHard();
    EXPECT_EQ(BroadcastToAll(message, Castivo, 7), StatusNoReceiver);
    EXPECT_EQ(NumMsgReceivers(), 0);
}

TEST_F(Broadcast, ModuleEndsCleanlyOnSigterm)
{
    auto brundela = Start({"BRUNDELA"}, 1);
    // Terminate returns the exit code after SIGTERM. The module must unregister on its way out and
    // leave no .sock or .info entry behind. QDir::System is needed because sockets are not listed
    // as ordinary files.
    EXPECT_EQ(brundela->Terminate(), 0);
    EXPECT_EQ(NumMsgReceivers(), 0);
    EXPECT_EQ(QDir(scope.Path()).entryList({"*.sock", "*.info"}, QDir::AllEntries | QDir::System), QStringList());
}

TEST_F(Broadcast, ClassesAreComparedWithLettersFolded)
{
    // Class names are matched ignoring letter case, both when counting and when sending. A class
    // broadcast reaches only the receivers of that class, so b prints nothing.
    auto a = Start({"--class", "Vyr7Brundela", "BRUNDELA"}, 1);
    auto b = Start({"--class", "Outra", "BRUNDELA"}, 2);
    EXPECT_EQ(NumClassMsgReceivers(Short("VYR7BRUNDELA").data()), 1);
    EXPECT_EQ(NumClassMsgReceivers(Short("outra").data()), 1);
    EXPECT_EQ(NumClassMsgReceivers(Short("Nenhuma").data()), 0);
    EXPECT_EQ(BroadcastToClass(Short("vyr7brundela").data(), message, Brundela, 11), StatusTaken);
    EXPECT_EQ(a->ReadLine(), std::optional<QString>("11"));
    EXPECT_EQ(b->ReadAvailable(), QByteArray());
    EXPECT_EQ(BroadcastToClass(Short("Nenhuma").data(), message, Brundela, 12), StatusNoReceiver);
}

TEST_F(Broadcast, OneReceiverByNumberAndTheWalk)
{
    auto a = Start({"BRUNDELA"}, 1);
    auto b = Start({"BRUNDELA"}, 2);
    // The walk yields receiver numbers in increasing order and ends with a negative value.
    // BroadcastToOne reaches only the receiver with that number. An unregistered number, or -1,
    // gives 3.
    const std::int32_t first = FirstReceiverAssigned();
    const std::int32_t second = NextReceiverAssigned(first);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    EXPECT_LT(NextReceiverAssigned(second), 0);
    EXPECT_EQ(BroadcastToOne(message, second, Brundela, 21), StatusTaken);
    EXPECT_EQ(b->ReadLine(), std::optional<QString>("21"));
    EXPECT_EQ(a->ReadAvailable(), QByteArray());
    EXPECT_EQ(BroadcastToOne(message, second + 1000, Brundela, 22), StatusNoReceiver);
    EXPECT_EQ(BroadcastToOne(message, -1, Brundela, 23), StatusNoReceiver);
}

// The receiver side in this very process: the handler runs on the library's
// thread with the sender's values and its own context.
struct Seen {
    // The counters and values are atomics because the handler writes them on the library's thread
    // while the test reads them on its own. self and unregisterInside are set by the test before
    // any broadcast and are only read inside the handler.
    std::atomic<int> calls{0};
    std::atomic<std::uint16_t> message{0}, wParam{0};
    std::atomic<std::int32_t> lParam{0};
    BcastReceiver *self = nullptr;
    bool unregisterInside = false;
};

// Handler registered with a Seen as its context; the context is cast back without a check.
// Registrations with a null context are made only where registration must fail, so the handler
// never runs on one. It stores the three values, counts the call, and may unregister its own
// receiver from inside the call. It always answers taken.
int32_t Record(void *context, uint16_t message, uint16_t wParam, int32_t lParam)
{
    auto *seen = static_cast<Seen *>(context);
    seen->message = message;
    seen->wParam = wParam;
    seen->lParam = lParam;
    ++seen->calls;
    if (seen->unregisterInside)
        BcastUnregisterReceiver(seen->self);
    return BCAST_ANSWER_TAKEN;
}

TEST_F(Broadcast, ReceiverApiInProcess)
{
    Seen seen;
    BcastReceiver *receiver = BcastRegisterReceiver("Teste", Record, &seen);
    ASSERT_NE(receiver, nullptr);
    EXPECT_GT(BcastReceiverNumber(receiver), 0);
    EXPECT_EQ(FirstReceiverAssigned(), BcastReceiverNumber(receiver));
    // wParam 0xFFFF and lParam INT32_MIN are the extreme values, to check that neither is cut or
    // changes sign. After unregistering, the count is 0 and the next broadcast gives 3.
    EXPECT_EQ(BroadcastToAll(0xC123, 0xFFFF, INT32_MIN), StatusTaken);
    EXPECT_EQ(seen.calls.load(), 1);
    EXPECT_EQ(seen.message.load(), 0xC123);
    EXPECT_EQ(seen.wParam.load(), 0xFFFF);
    EXPECT_EQ(seen.lParam.load(), INT32_MIN);
    BcastUnregisterReceiver(receiver);
    EXPECT_EQ(NumMsgReceivers(), 0);
    EXPECT_EQ(BroadcastToAll(0xC123, 1, 1), StatusNoReceiver);
}

TEST_F(Broadcast, AnEntryNamedWithLeadingZerosIsNotASecondReceiver)
{
    Seen seen;
    BcastReceiver *receiver = BcastRegisterReceiver("Teste", Record, &seen);
    ASSERT_NE(receiver, nullptr);
    // An extra .info whose name is the receiver's number with leading zeros. It must not count as
    // a second receiver or be matched as a second class member. The broadcast must reach the
    // handler exactly once.
    QFile alias(scope.Path() + "/00" + QString::number(BcastReceiverNumber(receiver)) + ".info");
    ASSERT_TRUE(alias.open(QIODevice::WriteOnly));
    alias.close();
    EXPECT_EQ(NumMsgReceivers(), 1);
    EXPECT_EQ(NumClassMsgReceivers(Short("Teste").data()), 1);
    EXPECT_EQ(BroadcastToAll(0xC123, 1, 1), StatusTaken);
    EXPECT_EQ(seen.calls.load(), 1);
    BcastUnregisterReceiver(receiver);
}

TEST_F(Broadcast, ReceiverMayUnregisterInsideItsHandler)
{
    Seen seen;
    // Record unregisters its own receiver while a delivery is running. The broadcast must still
    // return taken, and the count must reach 0 within 2 s. After that, nothing more is delivered.
    seen.unregisterInside = true;
    seen.self = BcastRegisterReceiver("Teste", Record, &seen);
    ASSERT_NE(seen.self, nullptr);
    EXPECT_EQ(BroadcastToAll(0xC001, 1, 2), StatusTaken);
    EXPECT_TRUE(QTest::qWaitFor([] { return NumMsgReceivers() == 0; }, 2000));
    EXPECT_EQ(BroadcastToAll(0xC001, 1, 2), StatusNoReceiver);
    EXPECT_EQ(seen.calls.load(), 1);
}

TEST_F(Broadcast, RegistrationRefusesOverlongClassNames)
{
    // A 256-character class name and a null name are both refused. No receiver is created, so the
    // null context is never handed to Record.
    const std::string longName(256, 'A');
    EXPECT_EQ(BcastRegisterReceiver(longName.c_str(), Record, nullptr), nullptr);
    EXPECT_EQ(BcastRegisterReceiver(nullptr, Record, nullptr), nullptr);
}

// Entries that no receiver of ours made, where another process may put them:
// each is passed over at once, the real receiver still answers, and the entry is
// left as it was.
TEST_F(Broadcast, ForeignEntriesArePassedOverWithoutBlocking)
{
    // For each row, /7777.info is made in another form, and make returns a descriptor to close
    // afterwards. -1 means nothing to close and -2 means the setup failed; errno then gives the
    // reason. The real receiver must be unaffected throughout.
    Seen seen;
    BcastReceiver *receiver = BcastRegisterReceiver("Teste", Record, &seen);
    ASSERT_NE(receiver, nullptr);
    const std::int32_t number = FirstReceiverAssigned();
    ASSERT_GT(number, 0);
    const QByteArray dir = QFile::encodeName(scope.Path());
    const QByteArray realInfo = dir + "/" + QByteArray::number(number) + ".info";
    const QByteArray foreign = dir + "/7777.info";
    struct Row {
        const char *name;
        std::function<int()> make; // a descriptor to close afterwards, or -1
    };
    const Row rows[] = {
        {"a FIFO", [&] { return ::mkfifo(foreign.constData(), 0600) == 0 ? -1 : -2; }},
        {"a link to a living receiver's info",
         [&] { return ::symlink(realInfo.constData(), foreign.constData()) == 0 ? -1 : -2; }},
        {"a link to /dev/zero", [&] { return ::symlink("/dev/zero", foreign.constData()) == 0 ? -1 : -2; }},
        {"a locked info past its bound",
         [&] {
             // A regular .info naming this process and class Teste, padded with 600 blanks, and
             // held under an exclusive flock until the row ends.
             const int fd = ::open(foreign.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             const std::string text = std::to_string(::getpid()) + "\nTeste" + std::string(600, ' ');
             const bool ready = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size())
                 && ::flock(fd, LOCK_EX) == 0;
             return ready ? fd : -2;
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const int held = row.make();
        ASSERT_NE(held, -2) << std::strerror(errno);
        // While the foreign entry exists, counts, class counts and the walk must see only the real
        // receiver. A broadcast aimed at 7777 gives 3, and the entry must still be there
        // afterwards.
        EXPECT_EQ(NumMsgReceivers(), 1);
        EXPECT_EQ(NumClassMsgReceivers(Short("Teste").data()), 1);
        EXPECT_EQ(FirstReceiverAssigned(), number);
        EXPECT_LT(NextReceiverAssigned(number), 0);
        EXPECT_EQ(BroadcastToOne(message, 7777, 1, 1), StatusNoReceiver);
        EXPECT_EQ(BroadcastToAll(message, 1, 5), StatusTaken);
        struct stat st {};
        EXPECT_EQ(::lstat(foreign.constData(), &st), 0) << "the entry was removed";
        // The lock is released and the entry removed before the next row makes its own entry at
        // the same path.
        if (held >= 0)
            ::close(held);
        ::unlink(foreign.constData());
    }
    // Every row ended with one taken broadcast, so the handler ran exactly once per row.
    EXPECT_EQ(seen.calls, int(std::size(rows)));
    BcastUnregisterReceiver(receiver);
}

TEST_F(Broadcast, SharedFilesThatAreNoRegularFilesRefuseAtOnce)
{
    // The shared messages and bcast.lock entries are replaced in turn by a FIFO and by a link to
    // /dev/zero. Message registration uses messages; receiver registration uses bcast.lock. Each
    // must fail rather than block on the FIFO or read the device.
    const QByteArray dir = QFile::encodeName(scope.Path());
    struct Row {
        const char *entry;
        bool fifo; // else a link to /dev/zero
    };
    const Row rows[] = {{"messages", true}, {"messages", false}, {"bcast.lock", true}, {"bcast.lock", false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.entry) + (row.fifo ? " as a FIFO" : " as a link to /dev/zero"));
        const QByteArray path = dir + "/" + row.entry;
        ::unlink(path.constData());
        ASSERT_EQ(row.fifo ? ::mkfifo(path.constData(), 0600) : ::symlink("/dev/zero", path.constData()), 0);
        if (std::string(row.entry) == "messages")
            EXPECT_EQ(BcastRegisterMessage("NovaMensagem"), 0u);
        else
            EXPECT_EQ(BcastRegisterReceiver("Teste", Record, nullptr), nullptr);
        ::unlink(path.constData());
    }
}

TEST_F(Broadcast, MessageNamesMustBeWellFormedUtf8)
{
    struct Row {
        const char *name;
        const char *utf8;
        std::u16string expected; // the name registered; empty when refused
    };
    // Well-formed UTF-8 must register under the same id as its UTF-16 form. Each ill-formed row
    // (surrogates, an overlong form, values past the range, a cut sequence, a stray continuation
    // byte) must give 0.
    const Row rows[] = {
        {"plain", "Mensagem", u"Mensagem"},
        {"two-byte letters", "A\xC3\xA7\xC3\xA3o", u"A\u00E7\u00E3o"},
        {"a four-byte character", "Riso\xF0\x9F\x98\x80", u"Riso\U0001F600"},
        {"a high surrogate encoded", "X\xED\xA0\x80", u""},
        {"a low surrogate encoded", "X\xED\xB0\x80", u""},
        {"a surrogate pair encoded one by one", "X\xED\xA0\xBD\xED\xB8\x80", u""},
        {"an overlong slash", "X\xC0\xAF", u""},
        {"past U+10FFFF", "X\xF4\x90\x80\x80", u""},
        {"a cut sequence", "X\xE2\x82", u""},
        {"a stray continuation byte", "X\x80", u""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::uint32_t id = BcastRegisterMessage(row.utf8);
        if (row.expected.empty()) {
            EXPECT_EQ(id, 0u);
            continue;
        }
        EXPECT_NE(id, 0u);
        // The id from the exported UTF-8 entry must equal the one the core gives for the decoded
        // UTF-16 name, so both paths share one registry.
        EXPECT_EQ(id, vyr::bcast::RegisterMessageName(row.expected));
    }
}

// The runtime directory keeps other users out.
class RuntimeDirectory : public ::testing::Test {
protected:
    // These tests do not make the directory beforehand. Either the first library call creates it,
    // or the test makes it in a wrong form first.
    void SetUp() override { ASSERT_TRUE(scope.IsValid()); }
    RuntimeDirScope scope;
};

TEST_F(RuntimeDirectory, IsCreatedForTheUserAlone)
{
    EXPECT_TRUE(BcastDLLValid());
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(scope.Path()).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // Only the permission bits are compared. Any extra bit, such as group access or the sticky
    // bit, makes the check fail.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST_F(RuntimeDirectory, IsCreatedWithMode0700WhateverTheUmask)
{
    // A umask of 0277 would turn a plain mkdir with mode 0700 into 0400, yet the directory must
    // still end up as 0700. The old umask is restored before any assertion can return early.
    const mode_t old = ::umask(0277);
    const bool valid = BcastDLLValid();
    ::umask(old);
    EXPECT_TRUE(valid);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(scope.Path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// Every entry must fail once the directory is refused. The counting, walking and broadcasting
// entries return -1; receiver registration returns nullptr; message registration returns 0.
void ExpectRefused()
{
    EXPECT_FALSE(BcastDLLValid());
    EXPECT_EQ(NumMsgReceivers(), -1);
    EXPECT_EQ(BroadcastToAll(0xC000, 1, 1), -1);
    EXPECT_EQ(BroadcastToOne(0xC000, 1, 1, 1), -1);
    EXPECT_EQ(BroadcastToClass(Short("Teste").data(), 0xC000, 1, 1), -1);
    EXPECT_EQ(NumClassMsgReceivers(Short("Teste").data()), -1);
    EXPECT_EQ(FirstReceiverAssigned(), -1);
    EXPECT_EQ(NextReceiverAssigned(0), -1);
    EXPECT_EQ(BcastRegisterReceiver("Teste", Record, nullptr), nullptr);
    EXPECT_EQ(BcastRegisterMessage("ZivuDavedovuze"), 0u);
}

TEST_F(RuntimeDirectory, WithAnyOtherModeIsRefused)
{
    // Each mode differs from 0700 in at least one bit. The directory is made, given the mode, and
    // checked. It is then set back to 0700 and removed, so the next mode can be tried at the same
    // path.
    for (const mode_t mode : {0755, 0750, 0701, 0770, 0707, 01700, 0500}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::mkdir(QFile::encodeName(scope.Path()).constData(), 0700), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(scope.Path()).constData(), mode), 0);
        ExpectRefused();
        ::chmod(QFile::encodeName(scope.Path()).constData(), 0700);
        ASSERT_TRUE(QDir(scope.Path()).removeRecursively());
    }
}

TEST_F(RuntimeDirectory, ASymbolicLinkIsRefused)
{
    // scope.Path() becomes a symbolic link to a real directory with mode 0700. The link must be
    // refused even though its target alone would pass.
    const QString real = scope.Parent() + "/real";
    ASSERT_EQ(::mkdir(QFile::encodeName(real).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(real, scope.Path()));
    ExpectRefused();
}

TEST_F(RuntimeDirectory, AFileIsRefused)
{
    // A plain file sitting where the directory belongs must be refused.
    QFile file(scope.Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ExpectRefused();
}

TEST_F(RuntimeDirectory, AnotherUsersDirectoryIsRefused)
{
    // chown to uid and gid 65534 needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a directory to another user needs root";
    ASSERT_EQ(::mkdir(QFile::encodeName(scope.Path()).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(scope.Path()).constData(), 65534, 65534), 0);
    ExpectRefused();
}

TEST_F(RuntimeDirectory, AnotherUserCannotReachAReceiver)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    // The parent is opened to 0755 so another user can pass through it. The directory's own 0700
    // is then the only thing keeping that user away from the socket.
    ASSERT_EQ(::chmod(QFile::encodeName(scope.Parent()).constData(), 0755), 0);
    Seen seen;
    BcastReceiver *receiver = BcastRegisterReceiver("Teste", Record, &seen);
    ASSERT_NE(receiver, nullptr);
    const std::string socketPath = QFile::encodeName(
        scope.Path() + "/" + QString::number(BcastReceiverNumber(receiver)) + ".sock").toStdString();

    // Only async-signal-safe calls in the child of this threaded process.
    const pid_t child = ::fork();
    // setgid comes before setuid, since dropping the uid first would remove the right to change
    // the gid. The exit code reports the result: 0 connected, 1 refused with EACCES, 2 any other
    // failure, 10 the user switch failed.
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, socketPath.c_str(), socketPath.size() + 1);
        const int rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr);
        ::_exit(rc == 0 ? 0 : (errno == EACCES ? 1 : 2));
    }
    // Only exit code 1 passes, and the handler must not have run.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "0: connected, 2: failed otherwise, 10: setuid failed";
    EXPECT_EQ(seen.calls.load(), 0);
    BcastUnregisterReceiver(receiver);
}

// Exactly the library's entries are visible, nothing of its inside.
TEST(Exports, TheEightEntriesAndTheReceiverSideOnly)
{
    // dladdr finds the file that holds BcastDLLValid, which must be BCASTDLL.DLL. That file is
    // then opened again so names can be looked up in it.
    Dl_info info {};
    ASSERT_NE(::dladdr(reinterpret_cast<void *>(&BcastDLLValid), &info), 0);
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName(), QStringLiteral("BCASTDLL.DLL"));
    void *handle = ::dlopen(info.dli_fname, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr);
    // Twelve names must resolve: the eight Broadcast entries plus the four receiver-side ones.
    for (const char *name : {"BcastDLLValid", "BroadcastToClass", "BroadcastToAll", "BroadcastToOne",
                             "NumClassMsgReceivers", "NumMsgReceivers", "FirstReceiverAssigned",
                             "NextReceiverAssigned", "BcastRegisterReceiver", "BcastReceiverNumber",
                             "BcastUnregisterReceiver", "BcastRegisterMessage"})
        EXPECT_NE(::dlsym(handle, name), nullptr) << name;
    // Two mangled C++ symbols of the library must not resolve, so none of its internals are
    // exported.
    EXPECT_EQ(::dlsym(handle, "_ZN3vyr5bcast14RuntimeDirPathB5cxx11Ev"), nullptr);
    EXPECT_EQ(::dlsym(handle, "_ZN3vyr5bcast7DeliverERKNS0_10RuntimeDirERKSt6vectorIiSaIiEERKNS0_7RequestE"), nullptr);
    ::dlclose(handle);
}

} // namespace
