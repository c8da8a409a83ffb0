/*
 * Drives TMsgSender, which loads BCASTDLL.DLL from Options::libraryDir, against the fake broadcast
 * libraries and, in one case, the real one. Options hooks catch the load error and each
 * message-name registration. FakeProbe opens the same library so the test can read the fake's call
 * counter and its last recorded call. The receiver walk and broadcast status come from environment
 * variables that the fake reads at every call, so a test can change them after the sender exists.
 */
#include "dispatch/msg_sender.h"

#include "platform/registered_message.h"
#include "tests/support/receiver_process.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using vyr::ShortString;
using vyr::TMsgSender;

QString FakeDir(const char *variant)
{
    // VYR_FAKE_BCAST_DIR holds one folder per fake variant, each with its own BCASTDLL.DLL, so a
    // variant is chosen by directory alone.
    return QStringLiteral(VYR_FAKE_BCAST_DIR "/") + QLatin1String(variant);
}

// What the messenger did with its outside world.
struct Seen {
    QStringList errors;
    QStringList registered;
};

TMsgSender::Options OptionsFor(const QString &dir, Seen &seen)
{
    TMsgSender::Options o;
    o.libraryDir = dir;
    // Both hooks capture seen by reference, so the Seen must outlive the sender.
    o.showLoadError = [&seen](const QString &text) { seen.errors << text; };
    o.registerMessage = [&seen](const QString &name) {
        seen.registered << name;
        // Registration still goes to the real registry, so MessageID gets a real number of at
        // least 0xC000.
        return vyr::RegisterWindowMessageW(name);
    };
    return o;
}

// The test's own handle on a fake library the messenger loaded (same object).
class FakeProbe {
public:
    explicit FakeProbe(const QString &dir)
        : m_handle(::dlopen(QFile::encodeName(dir + "/BCASTDLL.DLL").constData(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~FakeProbe()
    {
        if (m_handle)
            ::dlclose(m_handle);
    }
    int Calls() const
    {
        auto f = reinterpret_cast<int (*)()>(::dlsym(m_handle, "FakeCalls"));
        // The -100 and "?" answers tell a failed symbol lookup apart from a real count of 0 or an
        // empty last call.
        return f ? f() : -100;
    }
    QString LastCall() const
    {
        auto f = reinterpret_cast<const char *(*)()>(::dlsym(m_handle, "FakeLastCall"));
        return f ? QString::fromLatin1(f()) : QStringLiteral("?");
    }

private:
    void *m_handle;
};

// Every operation must answer -1, and UpdateReceiverList must leave the list empty, when the
// library is missing, invalid or lacking an entry.
void ExpectEverythingMinusOne(TMsgSender &sender)
{
    EXPECT_FALSE(sender.IsDLLValid());
    EXPECT_EQ(sender.AllBroadcast(1, 10), -1);
    EXPECT_EQ(sender.ClassBroadcast(ShortString(QStringLiteral("BRUNDELA")), 1, 10), -1);
    EXPECT_EQ(sender.OneBroadcast(3, 1, 10), -1);
    EXPECT_EQ(sender.NumClassReceivers(ShortString(QStringLiteral("BRUNDELA"))), -1);
    EXPECT_EQ(sender.NumReceivers(), -1);
    sender.UpdateReceiverList();
    EXPECT_TRUE(sender.ReceiverList().isEmpty());
}

class MsgSender : public ::testing::Test {
protected:
    // The fake reads VYR_FAKE_WALK and VYR_FAKE_STATUS at every call, so values left by another
    // test would change its answers.
    void SetUp() override
    {
        ASSERT_TRUE(scope.IsValid());
        ASSERT_TRUE(emptyDir.isValid());
        unsetenv("VYR_FAKE_WALK");
        unsetenv("VYR_FAKE_STATUS");
    }
    void TearDown() override
    {
        unsetenv("VYR_FAKE_WALK");
        unsetenv("VYR_FAKE_STATUS");
    }
    vyr::test::RuntimeDirScope scope;
    QTemporaryDir emptyDir;
    Seen seen;
};

TEST(MsgSenderText, LoadErrorHasThirtyThreeCharacters)
{
    EXPECT_EQ(TMsgSender::LoadErrorText(), QStringLiteral("Could not load DLL \"BCASTDLL.DLL\""));
    // "Could not load DLL " is 19 characters, and the quoted "BCASTDLL.DLL" adds 12 + 2, giving
    // 33.
    EXPECT_EQ(TMsgSender::LoadErrorText().size(), 33);
}

TEST_F(MsgSender, NoLibraryShowsTheErrorOnceAndAnswersMinusOne)
{
    TMsgSender sender(nullptr, OptionsFor(emptyDir.path(), seen));
    EXPECT_EQ(seen.errors, QStringList{TMsgSender::LoadErrorText()});
    ExpectEverythingMinusOne(sender);
    // The name is registered all the same: registration does not need the library.
    sender.SetIDString(ShortString(QStringLiteral("ZivuDavedovuze")));
    // A registered message number is at least 0xC000.
    EXPECT_GE(sender.MessageID(), 0xC000);
    // Later calls answering -1 must not show the error again.
    EXPECT_EQ(seen.errors.size(), 1);
}

TEST_F(MsgSender, LibraryInTheWorkingDirectoryIsNotLoaded)
{
    QTemporaryDir workDir;
    ASSERT_TRUE(workDir.isValid());
    ASSERT_TRUE(QFile::copy(FakeDir("valid") + "/BCASTDLL.DLL", workDir.path() + "/BCASTDLL.DLL"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    // The loader's own search by bare name does not look in the working directory.
    void *bare = ::dlopen("BCASTDLL.DLL", RTLD_NOW | RTLD_LOCAL);
    EXPECT_EQ(bare, nullptr);
    if (bare)
        ::dlclose(bare);
    {
        TMsgSender sender(nullptr, OptionsFor(emptyDir.path(), seen));
        EXPECT_EQ(seen.errors, QStringList{TMsgSender::LoadErrorText()});
        ExpectEverythingMinusOne(sender);
    }
    QDir::setCurrent(previous);
}

TEST_F(MsgSender, InvalidLibraryShowsNothingAndAnswersMinusOne)
{
    TMsgSender sender(nullptr, OptionsFor(FakeDir("invalid"), seen));
    const FakeProbe probe(FakeDir("invalid"));
    EXPECT_TRUE(seen.errors.isEmpty());
    // The walk and count are scripted after construction, so any receiver numbers or counts could
    // only come from calls made into the fake.
    setenv("VYR_FAKE_WALK", "first=3;3=7;7=-1;count=2", 1);
    ExpectEverythingMinusOne(sender);
    // BcastDLLValid was asked once, at creation, and nothing after it.
    EXPECT_EQ(probe.Calls(), 1);
    EXPECT_EQ(probe.LastCall(), QStringLiteral("BcastDLLValid"));
}

TEST_F(MsgSender, LibraryLackingAnEntryIsNeverCalled)
{
    TMsgSender sender(nullptr, OptionsFor(FakeDir("lacking"), seen));
    const FakeProbe probe(FakeDir("lacking"));
    EXPECT_TRUE(seen.errors.isEmpty());
    setenv("VYR_FAKE_WALK", "first=3;count=2", 1);
    ExpectEverythingMinusOne(sender);
    // Zero calls means a library lacking any entry is not even asked BcastDLLValid.
    EXPECT_EQ(probe.Calls(), 0);
}

TEST_F(MsgSender, OperationsPassTheirArgumentsAndResultsUnchanged)
{
    TMsgSender sender(nullptr, OptionsFor(FakeDir("valid"), seen));
    const FakeProbe probe(FakeDir("valid"));
    ASSERT_TRUE(sender.IsDLLValid());
    sender.SetIDString(ShortString(QStringLiteral("ZivuDavedovuze")));
    // The registered number is the message argument the sender passes into every broadcast.
    const QString id = QString::number(sender.MessageID());

    setenv("VYR_FAKE_STATUS", "77", 1);
    EXPECT_EQ(sender.AllBroadcast(0xFFFF, -2), 77);
    // The fake records msg, then wParam, then lParam, so this also checks the order in which
    // arguments are passed.
    EXPECT_EQ(probe.LastCall(), "BroadcastToAll " + id + " 65535 -2");
    // OneBroadcast takes the receiver first: 42 is rcv, 8 is wParam, and 2147483647 is the int32
    // maximum, passed unchanged.
    EXPECT_EQ(sender.OneBroadcast(42, 8, 2147483647), 77);
    EXPECT_EQ(probe.LastCall(), "BroadcastToOne " + id + " 42 8 2147483647");
    // The int32 minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in int.
    EXPECT_EQ(sender.ClassBroadcast(ShortString(QByteArray("Classe")), 3, -2147483647 - 1), 77);
    EXPECT_EQ(probe.LastCall(), "BroadcastToClass Classe " + id + " 3 -2147483648");
    setenv("VYR_FAKE_STATUS", "-5", 1);
    EXPECT_EQ(sender.AllBroadcast(1, 1), -5);
    // Both count entries read the same "count" key, so both answers must be 12.
    setenv("VYR_FAKE_WALK", "count=12", 1);
    EXPECT_EQ(sender.NumReceivers(), 12);
    EXPECT_EQ(sender.NumClassReceivers(ShortString(QByteArray("Outra"))), 12);
    EXPECT_EQ(probe.LastCall(), QStringLiteral("NumClassMsgReceivers Outra"));
}

struct WalkCase {
    const char *name;
    const char *script;
    QStringList expected;
};

// Names the case in gtest output instead of printing the struct's bytes.
void PrintTo(const WalkCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReceiverWalk : public MsgSender, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ReceiverWalk, ListsTheLibrarysReceiverNumbers)
{
    TMsgSender sender(nullptr, OptionsFor(FakeDir("valid"), seen));
    ASSERT_TRUE(sender.IsDLLValid());
    setenv("VYR_FAKE_WALK", GetParam().script, 1);
    sender.UpdateReceiverList();
    EXPECT_EQ(sender.ReceiverList(), GetParam().expected);
}

// A receiver without a line in the script answers -1. Together the cases show that a negative
// number ends the walk, a zero is not listed but is still followed, and a number met a second time
// ends it (the second 0 in ZeroForeverStops).
INSTANTIATE_TEST_SUITE_P(Walks, ReceiverWalk, ::testing::Values(
    WalkCase{"ThreeThenSeven", "first=3;3=7;7=-1", {"3", "7"}},
    WalkCase{"ZeroInTheMiddleAddsNothing", "first=3;3=0;0=7;7=-1", {"3", "7"}},
    WalkCase{"NoneWhenFirstIsZero", "first=0;0=5", {}},
    WalkCase{"NoneWhenFirstIsNegative", "first=-4;-4=5", {}},
    WalkCase{"CycleStopsAtANumberSeen", "first=3;3=7;7=3", {"3", "7"}},
    WalkCase{"CycleBackToFirstAtOnce", "first=3;3=3", {"3"}},
    WalkCase{"ZeroForeverStops", "first=3;3=0;0=0", {"3"}},
    WalkCase{"LargeNumbers", "first=1;1=2147483647;2147483647=-1", {"1", "2147483647"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MsgSender, UpdateReceiverListClearsWhatItHeld)
{
    TMsgSender sender(nullptr, OptionsFor(FakeDir("valid"), seen));
    setenv("VYR_FAKE_WALK", "first=3;3=7;7=-1", 1);
    sender.UpdateReceiverList();
    ASSERT_EQ(sender.ReceiverList().size(), 2);
    // With first=0 the walk yields nothing, so an empty list can only mean the earlier 3 and 7
    // were dropped.
    setenv("VYR_FAKE_WALK", "first=0", 1);
    sender.UpdateReceiverList();
    EXPECT_TRUE(sender.ReceiverList().isEmpty());
}

TEST_F(MsgSender, IDStringRegistersOnlyWhenItsBytesChange)
{
    TMsgSender sender(nullptr, OptionsFor(FakeDir("valid"), seen));
    EXPECT_EQ(sender.MessageID(), 0);
    EXPECT_TRUE(seen.registered.isEmpty()) << "nothing to register at creation";

    sender.SetIDString(ShortString(QStringLiteral("ZivuDavedovuze")));
    const quint16 id = sender.MessageID();
    EXPECT_GE(id, 0xC000);
    sender.SetIDString(ShortString(QStringLiteral("ZivuDavedovuze")));
    // Setting the same bytes again registers nothing: the list still has one name.
    EXPECT_EQ(seen.registered, QStringList{"ZivuDavedovuze"});

    // Other bytes register again, even when the name is the same message.
    sender.SetIDString(ShortString(QStringLiteral("ZIVUDAVEDOVUZE")));
    EXPECT_EQ(seen.registered.size(), 2);
    // The registry gives the same number for both spellings, but the new bytes are still stored
    // and registered again.
    EXPECT_EQ(sender.MessageID(), id);
    EXPECT_EQ(sender.IDString(), ShortString(QByteArray("ZIVUDAVEDOVUZE")));

    // The empty name: identifier 0, nothing registered.
    sender.SetIDString(ShortString());
    EXPECT_EQ(sender.MessageID(), 0);
    EXPECT_EQ(seen.registered.size(), 2);
}

TEST_F(MsgSender, NameIsRegisteredFromWin1252AndKeepsTheLow16Bits)
{
    TMsgSender::Options o = OptionsFor(FakeDir("valid"), seen);
    o.registerMessage = [this](const QString &name) {
        seen.registered << name;
        // 0x1C123 is returned so that keeping only the low 16 bits gives 0xC123.
        return quint32(0x1C123);
    };
    TMsgSender sender(nullptr, o);
    sender.SetIDString(ShortString(QByteArray("A\xE7\xE3o \x80")));
    // 0x80 becoming the euro sign is what shows the bytes were read as Windows-1252, not Latin-1.
    EXPECT_EQ(seen.registered, QStringList{QStringLiteral("Ação €")});
    EXPECT_EQ(sender.MessageID(), 0xC123);
}

// The real library, with vyr-modulo as a running module.
TEST_F(MsgSender, RealLibraryReachesARunningModule)
{
    // VYR_BIN_DIR holds the real BCASTDLL.DLL.
    TMsgSender sender(nullptr, OptionsFor(VYR_BIN_DIR, seen));
    EXPECT_TRUE(seen.errors.isEmpty());
    ASSERT_TRUE(sender.IsDLLValid());
    sender.SetIDString(ShortString(QStringLiteral("ZivuDavedovuze")));
    EXPECT_EQ(sender.NumReceivers(), 0);
    // With no receivers running, the real library answers 3. With BRUNDELA up, it answers 2. For
    // wParam 3 it answers 0, since DUMERA is not running.
    EXPECT_EQ(sender.AllBroadcast(1, 5), 3);

    vyr::test::ReceiverProcess brundela({"BRUNDELA"});
    ASSERT_TRUE(brundela.Started());
    // Polls for up to 5000 ms until the child has joined as a receiver.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender.NumReceivers() == 1; }, 5000));
    EXPECT_EQ(sender.AllBroadcast(1, 777), 2);
    EXPECT_EQ(brundela.ReadLine(), std::optional<QString>("777"));
    EXPECT_EQ(sender.AllBroadcast(3, 778), 0); // DUMERA is not running

    sender.UpdateReceiverList();
    ASSERT_EQ(sender.ReceiverList().size(), 1);
    const qint32 number = sender.ReceiverList().front().toInt();
    EXPECT_EQ(sender.OneBroadcast(number, 1, 779), 2);
    EXPECT_EQ(brundela.ReadLine(), std::optional<QString>("779"));
    // The lowercase class name still finds BRUNDELA, so the real library's class count does not go
    // by letter case.
    EXPECT_EQ(sender.NumClassReceivers(ShortString(QStringLiteral("brundela"))), 1);
    EXPECT_EQ(sender.ClassBroadcast(ShortString(QStringLiteral("BRUNDELA")), 1, 780), 2);
    EXPECT_EQ(brundela.ReadLine(), std::optional<QString>("780"));
}

TEST_F(MsgSender, DefaultErrorBoxIsTheToolkitsStandardOne)
{
    bool seenBox = false;
    // With 0 ms the timer runs inside the event loop of the modal box that the constructor opens.
    // Clicking Ok there lets construction return; without it the test would block.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            seenBox = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
            EXPECT_EQ(box->text(), TMsgSender::LoadErrorText());
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        }
    });
    // showLoadError is left unset, so the sender shows its own default box.
    TMsgSender::Options o;
    o.libraryDir = emptyDir.path();
    TMsgSender sender(nullptr, o);
    EXPECT_TRUE(seenBox);
    EXPECT_EQ(sender.NumReceivers(), -1);
}

TEST_F(MsgSender, OwnerFreesTheMessenger)
{
    auto *owner = new QObject;
    QPointer<TMsgSender> sender = new TMsgSender(owner, OptionsFor(FakeDir("valid"), seen));
    EXPECT_EQ(sender->parent(), owner);
    delete owner;
    // Deleting the owner deletes the sender as its child, which sets the QPointer to null.
    EXPECT_TRUE(sender.isNull());
}

} // namespace
