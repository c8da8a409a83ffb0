// The Executa button on the real window: catalogue from the test server, the real
// broadcast library stand-in and a stand-in module, the status bar as it shows.
#include "components/msgdlg/msg_dlg_form.h"
#include "components/msgdlg/zq_msg_dlg.h"
#include "platform/program_dir.h"
#include "tests/support/receiver_process.h"
#include "tests/ui/window_fixture.h"

#include <QTimer>

namespace {

using namespace vyr;

// Waits until the module listens (it says so on its error output).
bool Listening(QProcess &process)
{
    QByteArray err;
    return QTest::qWaitFor([&] {
        err += process.readAllStandardError();
        return err.contains("listening");
    }, 5000);
}

class BtnConfirmaTest : public test::WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(m_runtime.IsValid());
        m_previousAnswerer = TZqMsgDlg::SetAnswerer([this](QDialog &dialog) {
            auto *form = qobject_cast<TMsgDlgForm *>(&dialog);
            shown << (form ? form->MessageText() : QString("?"));
            minimizedUnderDialog = window->isMinimized();
            return mrOk;
        });
    }
    void TearDown() override
    {
        TZqMsgDlg::SetAnswerer(m_previousAnswerer);
        WindowFixture::TearDown();
    }

    // The window on the catalogue, with the broadcast library of the build; the
    // refresh timer stopped, so that the status bar shows only what the click wrote.
    void OpenOn(const std::vector<test::MenuRow> &rows)
    {
        MakeCatalogue(rows);
        TFAjudaVyrOptions o = Options();
        o.msgSender.libraryDir = ProgramDir() + "../bin";
        o.msgSender.showLoadError = [](const QString &text) { ADD_FAILURE() << text.toStdString(); };
        window = std::make_unique<TFAjudaVyr>(QStringLiteral("wreahebi"), o);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(0);
        QCoreApplication::processEvents();
        window->RefreshTimer()->stop();
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        ASSERT_EQ(RowCount(), int(rows.size()));
    }

    // Selects the row of this module (rows come ordered by module).
    void Select(const QString &modulo)
    {
        TClientDataSet &cds = *window->cdsAjuda();
        for (int i = 0; i < cds.RecordCount(); ++i) {
            cds.SetRecNo(i);
            if (cds.AsString("MODULO_MNU").startsWith(modulo))
                return;
        }
        ADD_FAILURE() << "no row of " << modulo.toStdString();
    }

    void Click() { window->BtnConfirma->click(); }
    QString Word() const { return window->Sts->PanelText(1); }

    test::RuntimeDirScope m_runtime;
    TZqMsgDlg::TAnswerer m_previousAnswerer;
    QStringList shown;
    bool minimizedUnderDialog = false;
};

const std::vector<test::MenuRow> Rows{
    {1, "BRUNDELA", "Cadastro de Imóveis", 4711, "Cadastros > Imóveis", "Mapa"},
    {2, "HOLMIRA", "Emissão de <B>Guias", 15, "Movimento > Guias", "Mapa"},
};

TEST_F(BtnConfirmaTest, ModuleTakesTheRequest)
{
    QProcess brundela;
    brundela.start(test::VyrModuloPath(), {"BRUNDELA"});
    ASSERT_TRUE(brundela.waitForStarted(5000) && Listening(brundela));
    OpenOn(Rows);
    Select("BRUNDELA");

    Click();

    EXPECT_EQ(Word(), "OK");
    EXPECT_EQ(window->Sts->PanelText(0), "Aplicações Abertas: 1");
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return brundela.canReadLine() || brundela.waitForReadyRead(10); }, 3000));
    EXPECT_EQ(brundela.readLine().trimmed(), "4711");
    brundela.terminate();
    brundela.waitForFinished(5000);
}

TEST_F(BtnConfirmaTest, ModuleNotRunningIsToldThenTheWindowComesBack)
{
    OpenOn(Rows);
    Select("HOLMIRA");

    Click();

    EXPECT_EQ(Word(), "Nenhuma Aplicação Aberta");   // the library knows no receiver
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], " O Módulo HOLMIRA\ndeve estar em execução para o Help executar a Aplicação: Emissão de Guias");
    EXPECT_TRUE(minimizedUnderDialog);
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(BtnConfirmaTest, EmptyListChangesNothingNotEvenTheStatusBar)
{
    OpenOn(Rows);
    window->msk01->setText("NADA QUE EXISTA");
    ASSERT_EQ(RowCount(), 0);
    window->Sts->SetPanelText(0, "antes 0");
    window->Sts->SetPanelText(1, "antes 1");

    Click();

    EXPECT_EQ(window->Sts->PanelText(0), "antes 0");
    EXPECT_EQ(window->Sts->PanelText(1), "antes 1");
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
