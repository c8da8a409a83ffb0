/*
 * Builds the message dialog in one pass in the constructor. The styled text is laid into a
 * document and measured, that size drives LayoutMsgDlg, and the icon, text and buttons are placed
 * at the computed rectangles. Buttons are kept in two parallel lists, the widgets and their ids,
 * and are found by id through the second. Every key, whether aimed at the window or at a button,
 * passes first through PreviewKey. Clicks end the modal showing only when the button has a result
 * and the window is not timed.
 */
#include "msg_dlg_form.h"

#include "components/msgdlg/message_document.h"
#include "components/msgdlg/msg_dlg_tables.h"
#include "components/msgdlg/msg_text.h"
#include "components/msgdlg/style_tags.h"
#include "platform/error_report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QStyle>
#include <array>

namespace vyr {
namespace {

// The fixed-size hint, together with the disabled size grip, keeps the window at the computed
// client size; SetTimed starts again from these same flags.
constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint
    | Qt::MSWindowsFixedSizeDialogHint;

// Indexed by TMsgDlgBtn: the buttons' object names, by which they are found.
constexpr std::array<const char *, MsgDlgBtnCount> ButtonNames = {
    "mbYes", "mbNo", "mbOK", "mbCancel", "mbAbort", "mbRetry",
    "mbIgnore", "mbAll", "mbNoToAll", "mbYesToAll", "mbHelp", "mbClose",
};

// Indexed by TMsgDlgType; mtCustom shows the application's own icon.
constexpr std::array<QStyle::StandardPixmap, mtCustom> TypeIcons = {
    QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
    QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion,
};

QIcon IconOf(TMsgDlgType type)
{
    if (type == mtCustom)
        return QApplication::windowIcon();
    // TypeIcons has entries only for the types before mtCustom, which is handled above.
    return QApplication::style()->standardIcon(TypeIcons[type]);
}

bool IsAltF4(const QKeyEvent *key)
{
    return key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier);
}

} // namespace

TMsgDlgForm::TMsgDlgForm(const MsgDlgSettings &s) : QDialog(nullptr, DialogFlags)
{
    setObjectName(QStringLiteral("ZqMsgDlgForm"));
    setWindowTitle(s.title.isEmpty() ? TypeCaption(s.type) : s.title);
    setSizeGripEnabled(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, s.color);
    setPalette(pal);
    setAutoFillBackground(true);

    // The text first: its measured size decides where everything goes.
    FMessage = new TMsgText(this);
    FMessage->setObjectName(QStringLiteral("Message"));
    BuildMessageDocument(FMessage->Document(), ApplyStyleTags(WithLineBreaks(s.text, s.lineSeparator)),
                         s.messageFont, s.messageFontColor);
    const QSize textSize = MeasureMessage(FMessage->Document());

    // The layout yields one rectangle per chosen button, which the loop below takes in order.
    FLayout = LayoutMsgDlg({s.showIcon, textSize.width(), textSize.height(), s.buttons.Count(),
                            s.indent, s.btnWidth, s.btnSpace, s.btnHeight});

    if (s.showIcon) {
        AddIcon(s.type);
        FIcon->setGeometry(FLayout.icon);
    }
    FMessage->setGeometry(FLayout.text);

    size_t next = 0;
    // Buttons are added in TMsgDlgBtn order, not in the order they were chosen; with Cancel, No
    // and Yes chosen they still land left to right as Yes, No, Cancel.
    for (int b = 0; b < MsgDlgBtnCount; ++b)
        if (s.buttons.Contains(TMsgDlgBtn(b)))
            AddButton(TMsgDlgBtn(b), s, FLayout.buttons[next++]);

    // The default button comes first in the tab order and so has the focus on opening;
    // otherwise the first button added has it.
    QList<TBitBtn *> order = FButtons;
    const qsizetype def = FButtonIds.indexOf(s.defaultButton);
    // An index of 0 needs no move, and -1 (the default button is not shown) leaves the added
    // order.
    if (def > 0)
        order.move(def, 0);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.isEmpty())
        order.first()->setFocus(Qt::TabFocusReason);

    setFixedSize(FLayout.client);
}

TMsgDlgForm::~TMsgDlgForm() = default;

void TMsgDlgForm::AddIcon(TMsgDlgType type)
{
    FIcon = new QLabel(this);
    FIcon->setObjectName(QStringLiteral("Icon"));
    FIcon->setPixmap(IconOf(type).pixmap(MsgDlgIconSize, MsgDlgIconSize));
    // The icon lets mouse presses through to the window underneath.
    FIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMsgDlgForm::AddButton(TMsgDlgBtn id, const MsgDlgSettings &s, const QRect &where)
{
    auto *button = new TBitBtn(this);
    button->setObjectName(QString::fromLatin1(ButtonNames[id]));
    const MsgDlgButtonInfo info = ButtonInfo(id);
    button->SetKind(info.kind);
    button->setText(QString::fromUtf16(info.caption));
    if (info.kind == bkHelp)
        button->SetHelpContext(s.helpContext);
    if (!s.showGlyph)
        button->SetGlyph(QPixmap());
    button->setFont(s.buttonFont);
    button->setGeometry(where);
    // Esc belongs to the window, never to a cancel button.
    button->setAutoDefault(true);
    // With the filter, the window sees keys sent to whichever button has focus.
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, button] { Guarded([&] { ButtonClicked(button); }); });
    FButtons.append(button);
    FButtonIds.append(id);
}

TBitBtn *TMsgDlgForm::Button(TMsgDlgBtn button) const
{
    const qsizetype i = FButtonIds.indexOf(button);
    return i < 0 ? nullptr : FButtons[i];
}

QString TMsgDlgForm::MessageText() const
{
    return FMessage->Document().toPlainText();
}

void TMsgDlgForm::SetTimed(bool timed)
{
    // setWindowFlags hides a window that is already shown, which is why timed mode must be set
    // before showing; only the close button hint is dropped.
    FTimed = timed;
    Qt::WindowFlags flags = DialogFlags;
    if (timed)
        flags &= ~Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
}

void TMsgDlgForm::NotifyShown()
{
    // Only the first show is reported, so showing the window again after a hide does not call the
    // handler twice.
    if (FShownNotified)
        return;
    FShownNotified = true;
    if (FOnShown)
        Guarded([&] { FOnShown(this); });
}

void TMsgDlgForm::ButtonClicked(TBitBtn *button)
{
    if (button->Kind() == bkHelp) {
        // The dialog stays open; topic 0 means no help.
        if (button->HelpContext() != 0 && FHelp)
            FHelp(button->HelpContext());
        return;
    }
    // A window that is not shown modally is not closed by its buttons.
    if (button->ModalResult() != mrNone && !FTimed)
        done(button->ModalResult());
}

void TMsgDlgForm::reject()
{
    // Timed windows ignore Esc and every reject request; otherwise the showing ends with mrCancel.
    if (!FTimed)
        done(mrCancel);
}

void TMsgDlgForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    NotifyShown();
}

void TMsgDlgForm::closeEvent(QCloseEvent *event)
{
    if (FTimed)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

bool TMsgDlgForm::PreviewKey(QKeyEvent *key)
{
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // In timed mode Alt+F4 is swallowed here and the close request is also ignored in closeEvent,
    // so the key has no effect at either step.
    if (FTimed && IsAltF4(key))
        return true;
    // Nothing in this window takes typing, so the accelerator letter alone presses
    // its button, as Alt with the letter does.
    if (key->modifiers() == Qt::NoModifier) {
        for (TBitBtn *button : std::as_const(FButtons)) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == key->key() && button->isEnabled()) {
                // click() emits clicked, so the press goes through ButtonClicked like a mouse
                // click.
                button->click();
                return true;
            }
        }
    }
    return false;
}

void TMsgDlgForm::keyPressEvent(QKeyEvent *event)
{
    if (!PreviewKey(event))
        QDialog::keyPressEvent(event);
}

bool TMsgDlgForm::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees every key before its buttons do.
    if (event->type() == QEvent::KeyPress && PreviewKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace vyr
