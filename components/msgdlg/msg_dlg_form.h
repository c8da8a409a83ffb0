#pragma once
// The message dialog's window, built from the component's settings: icon, text,
// buttons, caption, colour and size. It ends a modal showing with the result of the
// button pressed, or 2 on Esc and on closing; in timed mode it cannot be closed by
// the user at all (the countdown frees it).
#include "components/bit_btn.h"
#include "components/msgdlg/msg_dlg_layout.h"
#include "components/msgdlg/msg_dlg_settings.h"
#include "components/msgdlg/msg_dlg_types.h"

#include <QDialog>
#include <QList>
#include <functional>

class QLabel;

namespace vyr {

class TMsgText;

class TMsgDlgForm : public QDialog
{
    Q_OBJECT
public:
    explicit TMsgDlgForm(const MsgDlgSettings &settings);
    ~TMsgDlgForm() override;

    // The parts, for whoever inspects the dialog (tests, the XP style).
    QLabel *Icon() const { return FIcon; }          // null without icon
    TMsgText *Message() const { return FMessage; }
    const QList<TBitBtn *> &Buttons() const { return FButtons; }
    TBitBtn *Button(TMsgDlgBtn button) const;       // null when not shown
    // The text as shown: tags removed, one '\n' per line break.
    QString MessageText() const;
    const MsgDlgLayout &Layout() const { return FLayout; }

    // Timed mode: no close button, the close request, Esc, Alt+F4 and the buttons do
    // nothing. Set before the window is shown.
    void SetTimed(bool timed);

    // Called (guarded) when the window is shown, with the window as sender.
    void SetOnShown(std::function<void(QObject *sender)> handler) { FOnShown = std::move(handler); }
    void NotifyShown();
    // Called by the help button with its help topic (not with topic 0).
    void SetHelpHandler(std::function<void(qint32 context)> handler) { FHelp = std::move(handler); }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddIcon(TMsgDlgType type);
    void AddButton(TMsgDlgBtn button, const MsgDlgSettings &settings, const QRect &where);
    void ButtonClicked(TBitBtn *button);
    bool PreviewKey(QKeyEvent *event);

    QLabel *FIcon = nullptr;
    TMsgText *FMessage = nullptr;
    QList<TBitBtn *> FButtons;
    QList<TMsgDlgBtn> FButtonIds;
    MsgDlgLayout FLayout;
    bool FTimed = false;
    bool FShownNotified = false;
    std::function<void(QObject *)> FOnShown;
    std::function<void(qint32)> FHelp;
};

} // namespace vyr
