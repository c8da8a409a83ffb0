#pragma once
// FAjudaVyr: the help's one window. The search box on top, the catalogue grid, the
// locator and map panes, the button strip and the status bar. It owns every
// component of its design: the catalogue chain (Conexao .. dsAjuda), the broadcast
// messenger MsgSender, the message dialog msg and the refresh timer.
//
// Handlers live in small units of their own: form_show.cpp (start-up and launch
// guard), form_key_press.cpp (Esc, Sair), navigation.cpp, msk01_change.cpp,
// atualiza.cpp (status bar), btn_confirma_click.cpp (Execute).
#include "catalogue/catalogo.h"
#include "dispatch/msg_sender.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QTimer;

namespace vyr {

class TBevelPanel;
class TDBGrid;
class TDBMemo;
class TGridNote;
class TLoadNote;
class TKeyPreview;
class TStatusBar;
class TStripButton;
class TZqMsgDlg;
class TZqXPStyle;
enum class SearchKeyAction;

// The argument the suite's main module starts the help with, as the first one.
inline constexpr const char *LaunchArgument = "wreahebi";

// Whether the first command-line argument lets the help run: exactly the launch
// argument, same case, nothing before or after it.
bool LaunchArgumentOk(const QString &firstArgument);

// What the window takes from outside; tests replace the parts that would show a
// box, end the program or look for files beside the program.
struct TFAjudaVyrOptions {
    TMsgSender::Options msgSender;
    // The launch guard's refusal box (text, title); empty: a critical message box, OK.
    std::function<void(const QString &, const QString &)> refusalBox;
    // Asks the application to terminate; empty: quit queued on the event loop.
    std::function<void()> terminate;
    // The configuration file of the catalogue connection; empty: vyr.ini beside the program.
    QString iniFile;
};

class TFAjudaVyr : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 694;
    static constexpr int ClientHeight = 539;
    static constexpr int RefreshInterval = 500;   // ms

    // `firstArgument`: the first command-line argument as the program got it
    // (empty when there is none).
    explicit TFAjudaVyr(const QString &firstArgument, TFAjudaVyrOptions options = {}, QWidget *parent = nullptr);
    ~TFAjudaVyr() override;

    // Components of the design.
    Catalogo &Catalogue() { return *m_catalogo; }
    TConexao *Conexao() { return m_catalogo->Conexao(); }
    TSQLDataSet *sqlAjuda() { return m_catalogo->sqlAjuda(); }
    TClientDataSet *cdsAjuda() { return m_catalogo->cdsAjuda(); }
    TDataSource *dsAjuda() { return m_catalogo->dsAjuda(); }
    TMsgSender *MsgSender() { return m_msgSender; }
    TZqMsgDlg *msg() { return m_msg; }
    TZqXPStyle *ZqXPStyle1() { return m_zqXPStyle1; }
    QTimer *RefreshTimer() { return m_refreshTimer; }

    // Controls of the design.
    TBevelPanel *Panel1 = nullptr;
    TBevelPanel *Panel3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *msk01 = nullptr;
    TDBGrid *DBGrid2 = nullptr;
    TBevelPanel *Panel4 = nullptr;
    TDBMemo *DBMemo1 = nullptr;
    TDBMemo *DBMemo2 = nullptr;
    TBevelPanel *Panel2 = nullptr;
    TStripButton *BtnPrimeiro = nullptr;
    TStripButton *BtnAnterior = nullptr;
    TStripButton *BtnProximo = nullptr;
    TStripButton *BtnUltimo = nullptr;
    TStripButton *BtnConfirma = nullptr;
    TStripButton *BtnSair = nullptr;
    TStatusBar *Sts = nullptr;

    // The statement's pieces, set by FormShow and read by every reload.
    QString SqlBase;
    QString SqlOrdem;

    // Writes the status bar: open applications, and the word of Status (99: none).
    void Atualiza(qint32 Status);

    // Event handlers (each runs guarded when the toolkit calls it).
    void FormShow();
    void FormKeyPress(QChar Key);
    void msk01Change();
    void BtnSairClick();
    void BtnPrimeiroClick();
    void BtnAnteriorClick();
    void BtnProximoClick();
    void BtnUltimoClick();
    // One page of the grid up or down, as its Page Up and Page Down keys move it.
    void GridPageUp();
    void GridPageDown();
    void BtnConfirmaClick();
    void RefreshTimerTimer();

    // Close the record set, set the statement to SqlBase + filtro + SqlOrdem, open it.
    // Raises vyr::Erro when the load fails; the record set is then closed.
    void Recarrega(const QString &filtro);

    // Asks the application to terminate (queued): the event loop ends at its next turn.
    void RequestTerminate();

    // The notes over the grid: the empty result's and the long load's.
    TGridNote *EmptyNote() const { return m_emptyNote; }
    TLoadNote *LoadNote() const { return m_loadNote; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void WireEvents();
    void CentreOnScreen();
    void QueueFormShow();

    // The search as a command palette (search_feedback.cpp).
    void CreateSearchFeedback();
    void SearchKey(SearchKeyAction action);
    void ShowLoadOutcome();

    QString m_firstArgument;
    TFAjudaVyrOptions m_options;
    bool m_shown = false;
    Catalogo *m_catalogo = nullptr;
    TMsgSender *m_msgSender = nullptr;
    TZqMsgDlg *m_msg = nullptr;
    TZqXPStyle *m_zqXPStyle1 = nullptr;
    QTimer *m_refreshTimer = nullptr;
    TKeyPreview *m_keyPreview = nullptr;
    TGridNote *m_emptyNote = nullptr;
    TLoadNote *m_loadNote = nullptr;
};

} // namespace vyr
