// The Execute action end to end: the real broadcast library stand-in and real
// stand-in modules (vyr-modulo), real processes in the process list, the real
// message dialog answered through its test seam, and a real window minimised and
// restored. The record set is filled by its own provider, without a database.
#include "dispatch/executa.h"

#include "bcast/bcast_receiver.h"
#include "catalogue/record_set.h"
#include "components/msgdlg/msg_dlg_form.h"
#include "components/msgdlg/msg_text.h"
#include "components/msgdlg/zq_msg_dlg.h"
#include "dispatch/module_table.h"
#include "dispatch/msg_sender.h"
#include "dispatch/ver_modulo_aberto.h"
#include "platform/program_dir.h"
#include "tests/support/module_process.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWidget>

#include <memory>
#include <mutex>

namespace {

using namespace vyr;

// The registered message name shared by the sender and Spy, so Spy receives what Executa
// broadcasts.
const QString Registered = QStringLiteral("ZivuDavedovuze");

// The helper programs and the broadcast library sit in ../bin/ relative to ProgramDir().
QString BinDir() { return ProgramDir() + "../bin/"; }

// One stand-in module: `vyr-modulo NAME`, listening once Start() returns true.
class Modulo {
public:
    bool Start(const QString &name)
    {
        m_process.start(BinDir() + "vyr-modulo", {name});
        if (!m_process.waitForStarted(5000))
            return false;
        // Standard error builds up across polls because 'listening' can arrive split over several
        // reads. After 5 seconds without it, Start returns false.
        return QTest::qWaitFor([&] {
            m_err += m_process.readAllStandardError();
            return m_err.contains("listening");
        }, 5000);
    }
    // The action numbers it printed (one per request it took), waiting up to `ms` for `count`.
    QStringList Printed(int count, int ms = 3000)
    {
        (void)QTest::qWaitFor([&] {   // a short count is the answer, not a failure
            m_out += m_process.readAllStandardOutput();
            return m_out.count('\n') >= count;
        }, ms);
        // One more read after the wait collects lines that arrived just at the deadline.
        m_out += m_process.readAllStandardOutput();
        return QString::fromLatin1(m_out).split('\n', Qt::SkipEmptyParts);
    }
    ~Modulo()
    {
        // Ask the module to terminate first and kill it only if it does not end in 5 seconds, then
        // wait again so that it does not outlive the test.
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
    QByteArray m_err;
    QByteArray m_out;
};

// A receiver in this process that takes nothing and notes every request it sees,
// and whether the window was already minimised then (the sender's thread waits for
// the answers meanwhile, so the window does not change under it).
class Spy {
public:
    explicit Spy(const QWidget &window) : m_window(window)
    {
        // Registering the same name as the sender yields the same message number, and Handle
        // filters on it.
        m_message = uint16_t(BcastRegisterMessage(Registered.toUtf8().constData()));
        m_receiver = BcastRegisterReceiver("ESPIAO", &Spy::Handle, this);
    }
    ~Spy() { BcastUnregisterReceiver(m_receiver); }
    bool Valid() const { return m_receiver && m_message; }
    std::vector<std::pair<quint16, qint32>> Seen()
    {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }
    std::vector<bool> MinimizedWhenSeen()
    {
        std::lock_guard lock(m_mutex);
        return m_minimized;
    }

private:
    // Handle can run while the test thread reads Seen, hence the mutex. Answering
    // BCAST_ANSWER_NONE means Spy never takes a request, so Executa goes on as if no module took
    // it.
    static int32_t Handle(void *context, uint16_t message, uint16_t wParam, int32_t lParam)
    {
        auto *self = static_cast<Spy *>(context);
        if (message == self->m_message) {
            std::lock_guard lock(self->m_mutex);
            self->m_seen.emplace_back(wParam, lParam);
            self->m_minimized.push_back(self->m_window.isMinimized());
        }
        return BCAST_ANSWER_NONE;
    }
    const QWidget &m_window;
    uint16_t m_message = 0;
    BcastReceiver *m_receiver = nullptr;
    std::mutex m_mutex;
    std::vector<std::pair<quint16, qint32>> m_seen;
    std::vector<bool> m_minimized;
};

// One menu row: Fill stores module, caption and action as MODULO_MNU, DESCRMENU_MNU and
// IDACAO_MNU.
struct Entry {
    QString modulo;
    QString caption;
    qint32 acao;
};

// What the dialog showed, read while it was up.
struct Shown {
    QString text;          // the component's Text, as handed over
    QString plain;         // as shown: tags out, '\n' per line break
    QString title;
    TMsgDlgType type = mtWarning;
    bool stayOnTop = false;
    bool okOnly = false;
    bool hasIcon = false;
    bool windowMinimized = false;
    std::vector<std::pair<QString, bool>> runs;   // text fragments and whether bold
};

class ExecutaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Receivers of other tests live in other directories and never answer ours.
        ASSERT_TRUE(m_runtime.isValid());
        // Modules started later inherit this variable from the test process, so it must be set
        // before any Modulo starts.
        qputenv("VYR_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        TMsgSender::Options options;
        options.libraryDir = BinDir();
        // A library load failure fails the test instead of showing anything.
        options.showLoadError = [](const QString &text) { ADD_FAILURE() << "load error: " << text.toStdString(); };
        m_sender = std::make_unique<TMsgSender>(nullptr, options);
        ASSERT_TRUE(m_sender->IsDLLValid());
        m_sender->SetIDString(ShortString(Registered));   // as the window's design sets it
        ASSERT_NE(m_sender->MessageID(), 0);

        m_window.resize(300, 200);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        // The answerer stands in for the dialog's modal loop: Answer records what was shown and
        // returns mrOk at once. TearDown puts the previous answerer back.
        m_previousAnswerer = TZqMsgDlg::SetAnswerer([this](QDialog &dialog) { return Answer(dialog); });
    }

    void TearDown() override { TZqMsgDlg::SetAnswerer(m_previousAnswerer); }

    void Fill(const std::vector<Entry> &entries)
    {
        // The provider captures the entries by value, so it stays valid after Fill returns.
        m_cds.SetProvider([entries] {
            DataPacket packet;
            packet.fields = {{"MODULO_MNU", "Módulo", 25}, {"DESCRMENU_MNU", "Menu", 70}, {"IDACAO_MNU", "", 0}};
            for (const Entry &e : entries)
                packet.rows.push_back({e.modulo, e.caption, QVariant(e.acao)});
            return packet;
        });
        m_cds.Open();
    }

    void Run()
    {
        // MinimizeApplication and RestoreApplication are left empty, yet the tests still see the
        // window minimised and restored. VerModuloAberto wraps the real lookup and records each
        // name asked for and each name found.
        Executa(ExecutaContext{
            .cdsAjuda = m_cds,
            .MsgSender = *m_sender,
            .msg = m_msg,
            .Atualiza = [this](qint32 status) { m_statuses.push_back(status); },
            .MinimizeApplication = {},
            .RestoreApplication = {},
            .VerModuloAberto = [this](const QString &name, quint32 &handel) {
                m_lookups << name;
                const QString found = VerModuloAberto(name, handel);
                m_found << found;
                return found;
            },
        });
    }

    // Answer runs while the dialog is up, so windowMinimized is the state at that moment. Only a
    // TMsgDlgForm fills plain, okOnly, hasIcon and runs; any other dialog leaves them at their
    // defaults.
    quint16 Answer(QDialog &dialog)
    {
        Shown s;
        s.text = m_msg.Text();
        s.type = m_msg.MessageType();
        s.title = dialog.windowTitle();
        s.stayOnTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        s.windowMinimized = m_window.isMinimized();
        if (auto *form = qobject_cast<TMsgDlgForm *>(&dialog)) {
            s.plain = form->MessageText();
            s.okOnly = form->Buttons().size() == 1 && form->Button(mbOK);
            s.hasIcon = form->Icon() != nullptr;
            for (QTextBlock b = form->Message()->Document().begin(); b.isValid(); b = b.next()) {
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    s.runs.emplace_back(it.fragment().text(), it.fragment().charFormat().fontWeight() >= QFont::Bold);
            }
        }
        m_shown.push_back(s);
        return mrOk;
    }

    QTemporaryDir m_runtime;
    std::unique_ptr<TMsgSender> m_sender;
    TZqMsgDlg m_msg;
    TClientDataSet m_cds;
    QWidget m_window;
    TZqMsgDlg::TAnswerer m_previousAnswerer;

    std::vector<qint32> m_statuses;
    QStringList m_lookups;
    QStringList m_found;
    std::vector<Shown> m_shown;
};

// Expected text: a leading space and the module, a carriage return that the dialog shows as a line
// break, then the caption.
QString NotRunning(const QString &modulo, const QString &caption)
{
    return " O Módulo " + modulo + "\rdeve estar em execução para o Help executar a Aplicação: " + caption;
}

TEST_F(ExecutaTest, ReceiverTakesItsModulesEntry)
{
    Modulo brundela;
    ASSERT_TRUE(brundela.Start("BRUNDELA"));
    Fill({{"BRUNDELA", "Cadastro de Imóveis", 4711}});

    Run();

    // A taken broadcast leaves the Help minimised, skips the process lookup and shows nothing. The
    // module prints the action number it got, 4711.
    EXPECT_EQ(m_statuses, std::vector<qint32>{BroadcastTaken});
    EXPECT_TRUE(m_window.isMinimized());
    EXPECT_TRUE(m_lookups.isEmpty());
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(brundela.Printed(1), QStringList{"4711"});
}

TEST_F(ExecutaTest, PaddedNameReachesItsModuleOtherCaseDoesNot)
{
    Modulo dumera;
    ASSERT_TRUE(dumera.Start("DUMERA"));
    // The first name is DUMERA padded to the field's 25 characters; it is trimmed and reaches
    // DUMERA. The second differs only in case.
    Fill({{"DUMERA" + QString(19, ' '), "Lançamentos", 31}, {"Dumera", "Lançamentos", 32}});

    Run();
    EXPECT_EQ(m_statuses, std::vector<qint32>{BroadcastTaken});
    EXPECT_TRUE(m_shown.empty());

    m_cds.SetRecNo(1);
    Run();
    ASSERT_EQ(m_statuses.size(), 2u);
    EXPECT_NE(m_statuses[1], BroadcastTaken);
    // 'Dumera' matches no module entry, so the lookup is asked for an empty executable name.
    EXPECT_EQ(m_lookups, QStringList{""});   // no row, no executable
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, NotRunning("Dumera", "Lançamentos"));
    EXPECT_EQ(dumera.Printed(2, 500), QStringList{"31"});   // the second request was not its own
}

TEST_F(ExecutaTest, RunningModuleWithoutReceiverKeepsTheHelpMinimised)
{
    // A copy run as it is, and one run by a compatibility layer's loader.
    struct Case { const char *why; bool windowsPath; };
    for (const Case c : {Case{"copy", false}, Case{"C:\\ first argument", true}}) {
        SCOPED_TRACE(c.why);
        // WithArgv0 starts the process with a Windows-style first argument, and Copy runs a copy
        // under that file name. In both cases the lookup for FURNIVA7.EXE finds it.
        auto module = c.windowsPath ? test::ModuleProcess::WithArgv0("C:\\VYR7\\FURNIVA7.EXE")
                                    : test::ModuleProcess::Copy("FURNIVA7.EXE");
        ASSERT_TRUE(module);
        // The fixture is shared by both cases, so each one starts from a normal window and cleared
        // records.
        m_window.showNormal();
        m_statuses.clear();
        m_lookups.clear();
        m_found.clear();
        Fill({{"FURNIVA", "Folha de Pagamento", 12}});

        Run();

        ASSERT_EQ(m_statuses.size(), 1u);
        EXPECT_NE(m_statuses[0], BroadcastTaken);
        EXPECT_EQ(m_lookups, QStringList{"FURNIVA7.EXE"});
        EXPECT_EQ(m_found, QStringList{"FURNIVA7.EXE"});
        EXPECT_TRUE(m_shown.empty());
        EXPECT_TRUE(m_window.isMinimized());
    }
}

TEST_F(ExecutaTest, ModuleNotRunningIsToldOverTheMinimisedHelpThenRestored)
{
    Modulo brundela;   // someone listens, nobody takes it
    ASSERT_TRUE(brundela.Start("BRUNDELA"));
    // Spaces and the tab are trimmed from module and caption, and the executable looked up is the
    // module name followed by 7.EXE.
    Fill({{"  HOLMIRA   ", " Emissão de Guias\t", 5}});

    Run();

    ASSERT_EQ(m_statuses.size(), 1u);
    EXPECT_NE(m_statuses[0], BroadcastTaken);
    EXPECT_EQ(m_lookups, QStringList{"HOLMIRA7.EXE"});
    ASSERT_EQ(m_shown.size(), 1u);
    const Shown &s = m_shown[0];
    EXPECT_EQ(s.text, NotRunning("HOLMIRA", "Emissão de Guias"));
    EXPECT_EQ(s.plain, " O Módulo HOLMIRA\ndeve estar em execução para o Help executar a Aplicação: Emissão de Guias");
    EXPECT_EQ(s.type, mtInformation);
    EXPECT_EQ(s.title, "Informação");
    EXPECT_TRUE(s.okOnly);
    EXPECT_TRUE(s.hasIcon);
    EXPECT_TRUE(s.stayOnTop);
    // The dialog came up over the still-minimised window and stayed on top. The window is restored
    // only after the dialog is answered.
    EXPECT_TRUE(s.windowMinimized);
    EXPECT_EQ(m_msg.HelpContext(), 0);
    EXPECT_FALSE(m_window.isMinimized());
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_TRUE(brundela.Printed(1, 300).isEmpty());
}

TEST_F(ExecutaTest, PrincipalSendsModuleZero)
{
    Modulo principal;
    ASSERT_TRUE(principal.Start("PRINCIPAL"));
    Fill({{"PRINCIPAL", "Usuários", 77}});

    Run();

    // PRINCIPAL is broadcast as module number 0, and a receiver registered as PRINCIPAL takes it.
    EXPECT_EQ(m_statuses, std::vector<qint32>{BroadcastTaken});
    EXPECT_EQ(principal.Printed(1), QStringList{"77"});
    EXPECT_TRUE(m_lookups.isEmpty());
}

TEST_F(ExecutaTest, PrincipalNotRunningLooksUpVyr7)
{
    Spy spy(m_window);
    ASSERT_TRUE(spy.Valid());
    Fill({{"PRINCIPAL", "Usuários", 77}});

    Run();

    EXPECT_EQ(spy.Seen(), (std::vector<std::pair<quint16, qint32>>{{0, 77}}));
    EXPECT_EQ(spy.MinimizedWhenSeen(), std::vector<bool>{true});   // minimised before the broadcast
    // When nobody takes it, PRINCIPAL's executable is looked up as VYR7.EXE, not PRINCIPAL7.EXE.
    EXPECT_EQ(m_lookups, QStringList{"VYR7.EXE"});
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, NotRunning("PRINCIPAL", "Usuários"));
    EXPECT_FALSE(m_window.isMinimized());
}

TEST_F(ExecutaTest, UnknownModuleBroadcastsToNoModuleAndIsNotFound)
{
    Spy spy(m_window);
    ASSERT_TRUE(spy.Valid());
    Modulo brundela;
    ASSERT_TRUE(brundela.Start("BRUNDELA"));
    Fill({{"ZORRO ", "Relatório de Obras", -3}});

    Run();

    // An unknown module goes out with NoModule as its number, which BRUNDELA does not take. The
    // lookup then gets an empty name.
    EXPECT_EQ(spy.Seen(), (std::vector<std::pair<quint16, qint32>>{{NoModule, -3}}));
    ASSERT_EQ(m_statuses.size(), 1u);
    EXPECT_NE(m_statuses[0], BroadcastTaken);
    EXPECT_EQ(m_lookups, QStringList{""});
    EXPECT_EQ(m_found, QStringList{""});
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text, NotRunning("ZORRO", "Relatório de Obras"));
    EXPECT_FALSE(m_window.isMinimized());
    EXPECT_TRUE(brundela.Printed(1, 300).isEmpty());
}

TEST_F(ExecutaTest, CaptionStyleTagIsShownBold)
{
    Fill({{"IRMANTO", "Balancete <B>Anual", 8}});

    Run();

    ASSERT_EQ(m_shown.size(), 1u);
    const Shown &s = m_shown[0];
    EXPECT_EQ(s.plain, " O Módulo IRMANTO\ndeve estar em execução para o Help executar a Aplicação: Balancete Anual");
    // The unclosed <B> makes the rest of the caption bold. So the run holding 'Anual' must be bold
    // and must not include 'Balancete', and every other run must be regular.
    bool anualBold = false, restRegular = true;
    for (const auto &[text, bold] : s.runs) {
        if (text.contains("Anual"))
            anualBold = bold && !text.contains("Balancete");
        else
            restRegular = restRegular && !bold;
    }
    EXPECT_TRUE(anualBold);
    EXPECT_TRUE(restRegular);
}

TEST_F(ExecutaTest, EmptyOrClosedListChangesNothing)
{
    Spy spy(m_window);
    ASSERT_TRUE(spy.Valid());
    // A record set that was never opened, and one opened with no rows, both return before any
    // broadcast, status, lookup, dialog or minimising. The records are not cleared between the two
    // cases, so both must stay empty.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "opened, no rows" : "never opened");
        if (open)
            Fill({});

        Run();

        EXPECT_TRUE(m_statuses.empty());
        EXPECT_TRUE(m_lookups.isEmpty());
        EXPECT_TRUE(m_shown.empty());
        EXPECT_FALSE(m_window.isMinimized());
        EXPECT_TRUE(spy.Seen().empty());
    }
}

TEST(ExecutaMessage, FivePiecesTrimmed)
{
    // Whitespace and control characters such as the trailing \x01 are trimmed from module and
    // caption before the pieces are joined; the '|' in the caption is kept.
    EXPECT_EQ(ModuloNaoAbertoMessage(" CASTIVO\x01", "\tAlvarás | Licenças "),
              " O Módulo CASTIVO\rdeve estar em execução para o Help executar a Aplicação: Alvarás | Licenças");
}

} // namespace
