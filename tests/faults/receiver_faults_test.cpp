// Receivers failing under the program's messenger (the real BCASTDLL.DLL, real
// vyr-modulo processes): one that hangs, one that dies while it holds a request,
// entries left by one killed hard, and a FIFO or a symbolic link planted in the
// runtime directory. Every call comes back (each runs on a thread of its own with
// a generous bound, so a call that blocks fails the test instead of hanging it) and
// counts only the living receivers.
#include "dispatch/msg_sender.h"
#include "tests/support/receiver_process.h"

#include <gtest/gtest.h>

#include <QDir>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace t = vyr::test;
using namespace std::chrono_literals;

constexpr auto CallBound = 5s;
constexpr quint16 Brundela = 1;
constexpr qint32 AnyAction = 7;
constexpr qint32 NoneAnswered = 0;

class ReceiverFault : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_scope.IsValid());
        vyr::TMsgSender::Options o;
        o.libraryDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        o.showLoadError = [this](const QString &text) { m_loadErrors << text; };
        m_sender = std::make_unique<vyr::TMsgSender>(nullptr, o);
        m_sender->SetIDString(vyr::ShortString(QStringLiteral("ZivuDavedovuze")));
        ASSERT_TRUE(m_loadErrors.isEmpty());
    }

    // Runs `call` on a thread of its own; nullopt when it did not come back within
    // the bound (`unblock`, repeated as long as needed, then frees it, so the thread
    // still ends).
    static std::optional<qint32> Bounded(std::function<qint32()> call, const std::function<void()> &unblock = {})
    {
        auto result = std::async(std::launch::async, std::move(call));
        if (result.wait_for(CallBound) == std::future_status::ready)
            return result.get();
        while (unblock && result.wait_for(100ms) != std::future_status::ready)
            unblock();
        result.wait();
        return std::nullopt;
    }

    std::optional<qint32> Receivers(const std::function<void()> &unblock = {})
    {
        return Bounded([this] { return m_sender->NumReceivers(); }, unblock);
    }

    std::optional<qint32> BroadcastToBrundela(const std::function<void()> &unblock = {})
    {
        return Bounded([this] { return m_sender->AllBroadcast(Brundela, AnyAction); }, unblock);
    }

    // A receiver that is registered (its N.info is there) before the test goes on.
    std::unique_ptr<t::ReceiverProcess> StartReceiver(const QStringList &args)
    {
        const qsizetype before = InfoEntries().size();
        auto receiver = std::make_unique<t::ReceiverProcess>(args);
        EXPECT_TRUE(receiver->Started());
        EXPECT_TRUE(QTest::qWaitFor([&] { return InfoEntries().size() > before; }, 5000));
        return receiver;
    }

    QStringList InfoEntries() const
    {
        return QDir(m_scope.Path()).entryList({QStringLiteral("*.info")}, QDir::Files | QDir::System);
    }

    t::RuntimeDirScope m_scope;
    QStringList m_loadErrors;
    std::unique_ptr<vyr::TMsgSender> m_sender;
};

TEST_F(ReceiverFault, HangingReceiverAnswersNothingAndStillCounts)
{
    auto hanging = StartReceiver({QStringLiteral("--sleep-ms"), QStringLiteral("60000"), QStringLiteral("BRUNDELA")});
    EXPECT_EQ(BroadcastToBrundela(), NoneAnswered);
    EXPECT_EQ(Receivers(), 1);
    hanging->KillHard();   // it would sleep through SIGTERM
}

TEST_F(ReceiverFault, ReceiverDyingWhileItHoldsTheRequest)
{
    auto dying = StartReceiver({QStringLiteral("--sleep-ms"), QStringLiteral("60000"), QStringLiteral("BRUNDELA")});
    std::thread killer([&] {
        std::this_thread::sleep_for(100ms);
        dying->KillHard();
    });
    const std::optional<qint32> status = BroadcastToBrundela();
    killer.join();
    EXPECT_EQ(status, NoneAnswered);
    EXPECT_EQ(Receivers(), 0);
}

TEST_F(ReceiverFault, EntriesOfAReceiverKilledHardAreNotCounted)
{
    auto living = StartReceiver({QStringLiteral("CASTIVO")});
    auto killed = StartReceiver({QStringLiteral("BRUNDELA")});
    killed->KillHard();
    EXPECT_EQ(Receivers(), 1);
    EXPECT_EQ(BroadcastToBrundela(), NoneAnswered);
    EXPECT_EQ(InfoEntries().size(), 1);
}

TEST_F(ReceiverFault, FifoNamedLikeAnEntryIsSkipped)
{
    auto living = StartReceiver({QStringLiteral("CASTIVO")});
    const QByteArray fifo = QFile::encodeName(m_scope.Path() + QStringLiteral("/9.info"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // A reader blocked in open() is let go by a writer that comes and goes.
    const auto unblock = [&] {
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    };
    EXPECT_EQ(Receivers(unblock), 1);
    EXPECT_EQ(BroadcastToBrundela(unblock), NoneAnswered);
}

TEST_F(ReceiverFault, SymbolicLinkToALivingEntryIsNotASecondReceiver)
{
    auto living = StartReceiver({QStringLiteral("CASTIVO")});
    const QStringList entries = InfoEntries();
    ASSERT_EQ(entries.size(), 1);
    ASSERT_TRUE(QFile::link(m_scope.Path() + '/' + entries[0], m_scope.Path() + QStringLiteral("/9.info")));
    EXPECT_EQ(Receivers(), 1);
}

} // namespace
