#pragma once
// TZqMsgDlg: the suite's message dialog component. Each call builds a fresh dialog
// window from the properties (Portuguese captions, the type's icon, a text with a line
// separator and the style tags "<B>", "<I>", "<U>", buttons with glyphs, a beep), shows
// it and disposes of it. MsgTime puts the component in timed mode: its dialogs then
// show without waiting, answer 0 and close themselves after a countdown.
#include "components/msgdlg/msg_dlg_settings.h"
#include "components/msgdlg/msg_dlg_types.h"
#include "components/xp/color.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace vyr {

class TMsgDlgForm;

class TZqMsgDlg : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TZqMsgDlg(QObject *AOwner = nullptr);
    ~TZqMsgDlg() override;

    // Sets Text, MessageType, Buttons and HelpContext (they keep these values), empties
    // Title so that the caption is the type's word, and returns Execute().
    quint16 MessageDlg(const QString &Msg, TMsgDlgType AType, TMsgDlgButtons AButtons, qint32 HelpCtx);

    // Shows a dialog built from the current properties and returns the result of the
    // button that closed it (2 for Esc or closing), or 0 at once in timed mode.
    quint16 Execute();

    // Each shows Msg through MessageDlg with help context 0 and the beep of its kind for
    // that one showing; BeepSound keeps its own value.
    quint16 MsgConfirmation(const QString &Msg);   // question, [mbYes, mbNo]
    quint16 MsgConfirmationEx(const QString &Msg); // question, [mbYes, mbNo, mbCancel]
    quint16 MsgInformation(const QString &Msg);    // default beep, [mbOK]
    quint16 MsgError(const QString &Msg);          // critical stop, [mbOK]
    quint16 MsgWarning(const QString &Msg);        // exclamation, [mbOK]
    quint16 MsgWarningEx(const QString &Msg);      // exclamation, [mbYes, mbNo, mbCancel]
    // Enters timed mode for Seconds and shows Msg without buttons and without waiting; 0.
    quint16 MsgTime(const QString &Msg, quint16 Seconds);

    TZqBeepSound BeepSound() const { return FBeepSound; }
    void SetBeepSound(TZqBeepSound value) { FBeepSound = value; }
    qint32 BtnHeight() const { return FSettings.btnHeight; }
    void SetBtnHeight(qint32 value) { FSettings.btnHeight = value; }
    qint32 BtnSpace() const { return FSettings.btnSpace; }
    void SetBtnSpace(qint32 value) { FSettings.btnSpace = value; }
    qint32 BtnWidth() const { return FSettings.btnWidth; }
    void SetBtnWidth(qint32 value) { FSettings.btnWidth = value; }
    // The two fonts are the component's own: assigning copies the given font.
    const QFont &ButtonFont() const { return FSettings.buttonFont; }
    void SetButtonFont(const QFont &value) { FSettings.buttonFont = value; }
    TMsgDlgButtons Buttons() const { return FSettings.buttons; }
    void SetButtons(TMsgDlgButtons value) { FSettings.buttons = value; }
    // Background of the window and of its text; a system colour is resolved when shown.
    xp::TColor Color() const { return FColor; }
    void SetColor(xp::TColor value) { FColor = value; }
    TMsgDlgBtn DefaultButton() const { return FSettings.defaultButton; }
    void SetDefaultButton(TMsgDlgBtn value) { FSettings.defaultButton = value; }
    quint8 Indent() const { return quint8(FSettings.indent); }
    void SetIndent(quint8 value) { FSettings.indent = value; }
    qint32 HelpContext() const { return FSettings.helpContext; }
    void SetHelpContext(qint32 value) { FSettings.helpContext = value; }
    QChar LineSeparator() const { return FSettings.lineSeparator; }
    void SetLineSeparator(QChar value) { FSettings.lineSeparator = value; }
    const QFont &MessageFont() const { return FSettings.messageFont; }
    void SetMessageFont(const QFont &value) { FSettings.messageFont = value; }
    // The message font's colour; a system colour is resolved when shown.
    xp::TColor MessageFontColor() const { return FMessageFontColor; }
    void SetMessageFontColor(xp::TColor value) { FMessageFontColor = value; }
    TMsgDlgType MessageType() const { return FSettings.type; }
    void SetMessageType(TMsgDlgType value) { FSettings.type = value; }
    qint32 PosLeft() const { return FPosLeft; }
    void SetPosLeft(qint32 value) { FPosLeft = value; }
    qint32 PosTop() const { return FPosTop; }
    void SetPosTop(qint32 value) { FPosTop = value; }
    bool ShowIcon() const { return FSettings.showIcon; }
    void SetShowIcon(bool value) { FSettings.showIcon = value; }
    bool ShowGlyph() const { return FSettings.showGlyph; }
    void SetShowGlyph(bool value) { FSettings.showGlyph = value; }
    TZqMsgDlgStyle Style() const { return FStyle; }
    void SetStyle(TZqMsgDlgStyle value) { FStyle = value; }
    const QString &Text() const { return FSettings.text; }
    void SetText(const QString &value) { FSettings.text = value; }
    const QString &Title() const { return FSettings.title; }
    void SetTitle(const QString &value) { FSettings.title = value; }
    // Called when the dialog window is shown, with the window as sender.
    const TNotifyEvent &OnShow() const { return FOnShow; }
    void SetOnShow(TNotifyEvent value) { FOnShow = std::move(value); }

    // Whether timed mode lasts (from MsgTime to the last tick of a countdown).
    bool TimerMsg() const { return FTimerMsg; }

    // Answers modal dialogs instead of the user (tests): the dialog is built, placed,
    // beeped and announced to OnShow, then handed over instead of shown; the answer is
    // the result. Returns the previous answerer; an empty one brings the user back.
    using TAnswerer = std::function<quint16(QDialog &dialog)>;
    static TAnswerer SetAnswerer(TAnswerer answerer);

    // The application's help system, asked by the help button for its topic. The suite
    // installs none by default. Returns the previous one.
    using THelpSystem = std::function<void(qint32 context)>;
    static THelpSystem SetHelpSystem(THelpSystem help);

private:
    MsgDlgSettings Settings() const;
    void Place(QWidget &window) const;
    quint16 ShowWithBeep(const QString &Msg, TMsgDlgType AType, TMsgDlgButtons AButtons, TZqBeepSound Beep);

    // The properties each dialog is built from; the colour is resolved when shown.
    MsgDlgSettings FSettings;
    xp::TColor FColor = xp::clBtnFace;
    xp::TColor FMessageFontColor = xp::clWindowText;
    TZqBeepSound FBeepSound = bsNone;
    qint32 FPosLeft = 0;
    qint32 FPosTop = 0;
    TZqMsgDlgStyle FStyle = msCenter;
    TNotifyEvent FOnShow;

    bool FTimerMsg = false;
    quint16 FTimerSeconds = 0;
};

} // namespace vyr
