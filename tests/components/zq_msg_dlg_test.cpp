/*
 * Tests the TZqMsgDlg message component and the TMsgDlgForm window it builds. The tests cover
 * default properties, button-set bits, captions, layout, the result of each button and key, help,
 * placement, styled text, beeps and the timed countdown. Most tests install an answerer through
 * Answer, so a modal showing hands the built form to a lambda, which inspects it and returns the
 * dialog's result. The RealModal tests set no answerer and use WhenModalShown instead, which acts
 * on the dialog from inside its own exec() loop. The fixture sends beeps into a vector and, on
 * teardown, clears the static answerer and help system, restores the beep recorder and deletes
 * leftover timed windows.
 */
#include "components/msgdlg/zq_msg_dlg.h"

#include "components/bit_btn.h"
#include "components/msgdlg/msg_dlg_form.h"
#include "components/msgdlg/msg_text.h"
#include "platform/fonts.h"
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace vyr;

namespace {

// The '\r' inside splits the message into two lines: the layout test expects two blocks, with the
// '\r' shown as '\n'.
const QString ProgramMessage = QStringLiteral(" O Módulo BRUNDELA") + u'\r'
    + QStringLiteral("deve estar em execução para o Help executar a Aplicação: ") + QStringLiteral("Cadastro de Bairros");

// Every test reads the beeps instead of the speaker and leaves no answerer behind.
class ZqMsgDlgTest : public testing::Test
{
protected:
    // A fresh component still starts with the application font (see the defaults test), so the
    // fonts are fixed here to make the font and geometry checks predictable.
    void SetUp() override
    {
        // SetBeepRecorder returns the recorder it replaces, which TearDown puts back.
        previousRecorder = SetBeepRecorder([this](unsigned code) { beeps.push_back(code); });
        msg = std::make_unique<TZqMsgDlg>();
        msg->SetMessageFont(TahomaFont(8));
        msg->SetButtonFont(TahomaFont(8));
    }
    // The answerer, help system and beep recorder are set through static calls, so they would
    // otherwise carry over into the next test.
    void TearDown() override
    {
        // With no answerer, the next test's showings go through the real modal path.
        TZqMsgDlg::SetAnswerer({});
        TZqMsgDlg::SetHelpSystem({});
        SetBeepRecorder(previousRecorder);
        // The component goes first. Timed windows live on without it (see
        // CountdownOutlivesAComponentFreedBeforeItEnds), so any that remain are deleted
        // separately.
        msg.reset();
        // Timed windows of a failed test must not outlive it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TMsgDlgForm *>(w))
                delete w;
    }

    // Answers the next modal dialogs with `answer`, which sees the built window.
    void Answer(std::function<quint16(TMsgDlgForm &)> answer)
    {
        // The answerer receives a QDialog. Anything that is not a TMsgDlgForm fails the test and
        // answers 0.
        TZqMsgDlg::SetAnswerer([this, answer](QDialog &d) -> quint16 {
            // This counts the showings that reached an answerer, so a test can prove a dialog was
            // shown, or, in timed mode, that none was asked.
            ++answered;
            auto *form = qobject_cast<TMsgDlgForm *>(&d);
            EXPECT_NE(form, nullptr);
            return form ? answer(*form) : 0;
        });
    }

    // Recreated for every test in SetUp with Tahoma 8 for both fonts.
    std::unique_ptr<TZqMsgDlg> msg;
    // Every code the component would have sounded, in order.
    std::vector<unsigned> beeps;
    // The number of modal showings the answerer has handled in this test.
    int answered = 0;
    // The recorder that was in place before SetUp, restored in TearDown.
    BeepRecorder previousRecorder;
};

// Presses a button as the user would, and gives the result that the window took.
quint16 Press(TMsgDlgForm &form, TMsgDlgBtn button)
{
    // A missing button fails the check but still returns the form's current result, which is 0 if
    // nothing has ended the dialog.
    TBitBtn *b = form.Button(button);
    EXPECT_NE(b, nullptr);
    if (b)
        b->click();
    // The click runs the button's own handler, so this reads whatever result that handler set. A
    // button that ends nothing leaves 0.
    return quint16(form.result());
}

// Captions come in the order Buttons() gives them, which the ordinal-order test shows is ordinal
// order, not the order of the set literal.
QStringList Captions(const TMsgDlgForm &form)
{
    QStringList out;
    for (const TBitBtn *b : form.Buttons())
        out << b->text();
    return out;
}

// Whether the window keeps Alt+F4 to itself instead of passing it on to the window manager.
bool SwallowsAltF4(QWidget &window)
{
    // A key event is constructed accepted, and a widget that does not handle the key ignores it.
    // So it stays accepted only if the form kept it for itself.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    QApplication::sendEvent(&window, &key);
    return key.isAccepted();
}

// The next widget that Tab goes to.
QWidget *NextTabStop(QWidget *from)
{
    // The walk skips widgets without Qt::TabFocus. If no other stop exists, it comes back round
    // and returns `from` itself.
    QWidget *w = from->nextInFocusChain();
    while (w != from && !(w->focusPolicy() & Qt::TabFocus))
        w = w->nextInFocusChain();
    return w;
}

// The format of the character at `pos` of the document.
QTextCharFormat FormatAt(const QTextDocument &doc, int pos)
{
    // QTextCursor needs a non-const document. The cursor is only read from.
    QTextCursor cursor(const_cast<QTextDocument *>(&doc));
    // charFormat() gives the format of the character before the cursor, hence pos + 1. Block
    // separators count as one position, so in "Um\nsó" position 3 is the 's'.
    cursor.setPosition(pos + 1);
    return cursor.charFormat();
}

// Runs `action` on the modal message dialog once it is up and active (the real exec()
// path). A dialog that never comes up in time is failed and closed, not waited for.
void WhenModalShown(std::function<void(TMsgDlgForm &)> action)
{
    // At 10 ms per poll, 1000 polls give the dialog about 10 seconds to come up.
    constexpr int PollMs = 10;
    constexpr int GiveUpAfter = 1000; // polls
    // The timer is started before the caller enters MessageDlg. Its timeouts are then delivered
    // inside the dialog's nested exec() loop, which is how the action runs while exec() is
    // blocked.
    auto *poll = new QTimer;
    poll->setInterval(PollMs);
    // `polls` is per-timer state kept in the mutable lambda. The timer has no parent and frees
    // itself through deleteLater once it stops.
    QObject::connect(poll, &QTimer::timeout, [poll, action, polls = 0]() mutable {
        auto *form = qobject_cast<TMsgDlgForm *>(QApplication::activeModalWidget());
        // The dialog must also be the active window, so key clicks and focus checks in `action`
        // reach it.
        const bool ready = form && form->isVisible() && form->isActiveWindow();
        if (!ready && ++polls < GiveUpAfter)
            return;
        poll->stop();
        poll->deleteLater();
        if (ready) {
            action(*form);
        } else {
            ADD_FAILURE() << "the modal dialog did not come up";
            // Ending the dialog with 0 lets exec() return, so a failed test ends rather than
            // hangs.
            if (form)
                form->done(0);
        }
    });
    poll->start();
}

// `fresh` is needed for the font checks because SetUp already replaced msg's fonts.
TEST_F(ZqMsgDlgTest, StartsWithTheDocumentedProperties)
{
    EXPECT_EQ(msg->BeepSound(), bsNone);
    EXPECT_EQ(msg->BtnHeight(), 25);
    EXPECT_EQ(msg->BtnSpace(), 15);
    EXPECT_EQ(msg->BtnWidth(), 75);
    // Bits 4 is mbOK alone, by the bit layout the next test checks.
    EXPECT_EQ(msg->Buttons().Bits(), 4);
    TZqMsgDlg fresh;
    EXPECT_EQ(fresh.ButtonFont(), QApplication::font());
    EXPECT_EQ(fresh.MessageFont(), QApplication::font());
    EXPECT_EQ(msg->Color(), xp::clBtnFace);
    EXPECT_EQ(msg->DefaultButton(), mbYes);
    EXPECT_EQ(msg->Indent(), 14);
    EXPECT_EQ(msg->HelpContext(), 0);
    // The separator that the style-tag test writes as "|".
    EXPECT_EQ(msg->LineSeparator(), QChar(124));
    EXPECT_EQ(msg->MessageType(), mtWarning);
    EXPECT_EQ(msg->PosLeft(), 0);
    EXPECT_EQ(msg->PosTop(), 0);
    EXPECT_TRUE(msg->ShowIcon());
    EXPECT_TRUE(msg->ShowGlyph());
    EXPECT_EQ(msg->Style(), msCenter);
    EXPECT_TRUE(msg->Text().isEmpty());
    EXPECT_TRUE(msg->Title().isEmpty());
    EXPECT_FALSE(msg->OnShow());
    EXPECT_FALSE(msg->TimerMsg());
}

// Bit n stands for the button of ordinal n. For example, mbOK (ordinal 2) is 1<<2 = 4, {Yes, No}
// is 1|2 = 3, adding Cancel (bit 3) gives 11, and 0x400 is bit 10, mbHelp.
TEST(TMsgDlgButtons, KeepsBitNForTheButtonOfOrdinalN)
{
    EXPECT_EQ((TMsgDlgButtons{mbOK}).Bits(), 4);
    EXPECT_EQ((TMsgDlgButtons{mbYes, mbNo}).Bits(), 3);
    EXPECT_EQ((TMsgDlgButtons{mbYes, mbNo, mbCancel}).Bits(), 11);
    EXPECT_EQ((TMsgDlgButtons{mbClose}).Bits(), 0x800);
    EXPECT_EQ((TMsgDlgButtons{mbYes, mbNo, mbCancel}).Count(), 3);
    EXPECT_TRUE(TMsgDlgButtons::FromBits(0x400).Contains(mbHelp));
    EXPECT_EQ(int(mbClose), 11);
    EXPECT_EQ(int(mtCustom), 4);
}

// This test traces the layout with indent 14 and a 32-pixel icon at (14,14). The text starts at
// 14+32+14 = 60 and is centred on the icon's band. The buttons start one indent below that band,
// at 60. The width is the text's right edge + 1 + 2×14, and the height is the button's bottom + 1
// + 14.
TEST_F(ZqMsgDlgTest, ProgramMessageIsTheInformationBoxWithOneOk)
{
    std::optional<QRect> button;
    Answer([&](TMsgDlgForm &form) -> quint16 {
        // The caption is the type's word; the component's Title plays no part in MessageDlg.
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Informação"));
        EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_NE(form.Icon(), nullptr);
        if (form.Icon()) {
            EXPECT_EQ(form.Icon()->geometry(), QRect(14, 14, 32, 32));
            EXPECT_FALSE(form.Icon()->pixmap().isNull());
        }
        // Two lines to the right of the icon, centred on its band.
        const QRect text = form.Message()->geometry();
        EXPECT_EQ(text.left(), 14 + 32 + 14);
        EXPECT_EQ(form.Message()->Document().blockCount(), 2);
        EXPECT_EQ(form.MessageText(), QString(ProgramMessage).replace(u'\r', u'\n'));
        EXPECT_LT(text.height(), 32);
        EXPECT_EQ(text.top(), 14 + (32 - text.height()) / 2);
        // One "&OK", centred under them.
        EXPECT_EQ(Captions(form), QStringList{QStringLiteral("&OK")});
        button = form.Buttons().value(0)->geometry();
        EXPECT_EQ(button->top(), 14 + 32 + 14);
        EXPECT_EQ(button->size(), QSize(75, 25));
        // A single button is centred in the form's width.
        EXPECT_EQ(button->left(), (form.width() - 75) / 2);
        EXPECT_EQ(form.size(), QSize(text.right() + 1 + 28, button->bottom() + 1 + 14));
        EXPECT_EQ(form.Buttons().value(0)->font(), TahomaFont(8));
        return Press(form, mbOK);
    });
    // OK gives 1. BeepSound defaults to bsNone, so no beep is recorded.
    EXPECT_EQ(msg->MessageDlg(ProgramMessage, mtInformation, {mbOK}, 0), 1);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(button.has_value());
    EXPECT_TRUE(beeps.empty());
}

// Esc rejects the dialog, so the result is 2. Alt+F4 is not kept by the form. A dialog with no
// buttons can still be ended by rejecting it.
TEST_F(ZqMsgDlgTest, EscAndClosingGiveTwo)
{
    Answer([](TMsgDlgForm &form) -> quint16 {
        QTest::keyClick(&form, Qt::Key_Escape);
        return quint16(form.result());
    });
    EXPECT_EQ(msg->MessageDlg(ProgramMessage, mtInformation, {mbOK}, 0), 2);
    // Alt+F4 is left to the window manager, which closes a modal dialog with 2.
    Answer([](TMsgDlgForm &form) -> quint16 {
        EXPECT_FALSE(SwallowsAltF4(form));
        // The 0 returned here is not checked; only the key handling matters.
        return 0;
    });
    msg->MessageDlg(ProgramMessage, mtInformation, {mbOK}, 0);
    // Without buttons only Esc or closing ends the dialog.
    Answer([](TMsgDlgForm &form) -> quint16 {
        EXPECT_TRUE(form.Buttons().isEmpty());
        form.reject();
        return quint16(form.result());
    });
    EXPECT_EQ(msg->MessageDlg(QStringLiteral("x"), mtWarning, {}, 0), 2);
}

// The click passes through the real exec(), which returns the OK button's 1.
TEST_F(ZqMsgDlgTest, RealModalShowingEndsWithTheButtonsResult)
{
    bool shownVisible = false;
    WhenModalShown([&](TMsgDlgForm &form) {
        shownVisible = form.isVisible();
        QTest::mouseClick(form.Button(mbOK), Qt::LeftButton);
    });
    EXPECT_EQ(msg->MessageDlg(ProgramMessage, mtInformation, {mbOK}, 0), 1);
    EXPECT_TRUE(shownVisible);
    EXPECT_TRUE(beeps.empty());
}

// On showing, the focus lands on the OK button. The button does not handle Esc, so the key reaches
// the dialog, which rejects with 2.
TEST_F(ZqMsgDlgTest, RealModalShowingEndsWithTwoOnEscToTheFocusedButton)
{
    WhenModalShown([](TMsgDlgForm &form) {
        QWidget *focused = QApplication::focusWidget();
        EXPECT_EQ(focused, form.Button(mbOK));
        QTest::keyClick(focused ? focused : &form, Qt::Key_Escape);
    });
    EXPECT_EQ(msg->MessageDlg(ProgramMessage, mtInformation, {mbOK}, 0), 2);
}

TEST_F(ZqMsgDlgTest, RealModalShowingEndsWithTwoWhenTheWindowIsClosed)
{
    // Closing a modal dialog rejects it, giving 2 even though no Cancel button exists.
    WhenModalShown([](TMsgDlgForm &form) { form.close(); });
    EXPECT_EQ(msg->MessageDlg(QStringLiteral("Fechar"), mtWarning, {mbYes, mbNo}, 0), 2);
}

// The focus follows DefaultButton (No) even though the click on Yes then decides the result, 6.
TEST_F(ZqMsgDlgTest, RealModalShowingFocusesTheDefaultButton)
{
    msg->SetDefaultButton(mbNo);
    QString focused;
    WhenModalShown([&](TMsgDlgForm &form) {
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        focused = button ? button->text() : QStringLiteral("(none)");
        QTest::mouseClick(form.Button(mbYes), Qt::LeftButton);
    });
    EXPECT_EQ(msg->MessageDlg(QStringLiteral("Continuar?"), mtConfirmation, {mbYes, mbNo}, 0), 6);
    EXPECT_EQ(focused, QStringLiteral("&Não"));
}

// The default button goes first in the focus chain, and Tab wraps from the last button back to it.
// The "default" flag of the Yes kind is separate from which button has the focus.
TEST_F(ZqMsgDlgTest, DefaultButtonComesFirstInTheTabOrder)
{
    msg->SetDefaultButton(mbNo);
    Answer([](TMsgDlgForm &form) -> quint16 {
        EXPECT_EQ(form.focusWidget(), form.Button(mbNo));
        EXPECT_EQ(NextTabStop(form.Button(mbNo)), form.Button(mbYes));
        EXPECT_EQ(NextTabStop(form.Button(mbYes)), form.Button(mbNo));
        EXPECT_TRUE(form.Button(mbYes)->isDefault()); // Yes is a default kind, yet No has the focus
        return 0;
    });
    msg->MessageDlg(QStringLiteral("?"), mtConfirmation, {mbYes, mbNo}, 0);
    // A default button that is not shown leaves the focus on the first one added.
    msg->SetDefaultButton(mbCancel);
    Answer([](TMsgDlgForm &form) -> quint16 {
        EXPECT_EQ(form.focusWidget(), form.Button(mbYes));
        return 0;
    });
    msg->MessageDlg(QStringLiteral("?"), mtConfirmation, {mbYes, mbNo}, 0);
    EXPECT_EQ(answered, 2);
}

// One button shown alone: the caption and kind it must get, and what MessageDlg returns when it is
// pressed.
struct ButtonCase
{
    TMsgDlgBtn button;
    const char16_t *caption;
    TBitBtnKind kind;
    quint16 result;
};

// The "to all" buttons share the kind and result of their plain form: NoToAll gives 7 like No, and
// YesToAll gives 6 like Yes. Only the OK and Yes kinds are marked default.
TEST_F(ZqMsgDlgTest, EveryButtonHasItsCaptionKindGlyphAndResult)
{
    const ButtonCase cases[] = {
        {mbYes, u"&Sim", bkYes, 6},       {mbNo, u"&Não", bkNo, 7},
        {mbOK, u"&OK", bkOK, 1},          {mbCancel, u"&Cancelar", bkCancel, 2},
        {mbAbort, u"&Abortar", bkAbort, 3}, {mbRetry, u"&Repetir", bkRetry, 4},
        {mbIgnore, u"&Ignorar", bkIgnore, 5}, {mbAll, u"&Todos", bkAll, 8},
        {mbNoToAll, u"Não To&dos", bkNo, 7}, {mbYesToAll, u"S&im Todos", bkYes, 6},
    };
    // Answer replaces the answerer each time round; the lambda reads `c` by reference while that
    // iteration is current.
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.caption).toStdString());
        Answer([&](TMsgDlgForm &form) -> quint16 {
            TBitBtn *b = form.Button(c.button);
            EXPECT_NE(b, nullptr);
            if (!b)
                return 0;
            EXPECT_EQ(b->text(), QString::fromUtf16(c.caption));
            EXPECT_EQ(b->Kind(), c.kind);
            EXPECT_FALSE(b->Glyph().isNull());
            EXPECT_EQ(b->Default(), c.kind == bkOK || c.kind == bkYes);
            return Press(form, c.button);
        });
        EXPECT_EQ(msg->MessageDlg(QStringLiteral("x"), mtWarning, {c.button}, 0), c.result);
    }
}

// The set is given out of order, but the buttons are laid out by ordinal: Yes (0), Cancel (3),
// YesToAll, Help (10), Close (11, empty caption). With ShowGlyph off, no button has a glyph or an
// icon.
TEST_F(ZqMsgDlgTest, ButtonsComeInOrdinalOrderWithoutGlyphsWhenAskedSo)
{
    msg->SetShowGlyph(false);
    Answer([](TMsgDlgForm &form) -> quint16 {
        EXPECT_EQ(Captions(form), (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Cancelar"),
                                               QStringLiteral("S&im Todos"), QStringLiteral("A&juda"),
                                               QString()}));
        for (const TBitBtn *b : form.Buttons()) {
            EXPECT_TRUE(b->Glyph().isNull());
            EXPECT_TRUE(b->icon().isNull());
        }
        // Each button starts one width (75) and one space (15) after the previous one, 90 pixels
        // apart.
        for (qsizetype i = 1; i < form.Buttons().size(); ++i)
            EXPECT_EQ(form.Buttons()[i]->x(), form.Buttons()[i - 1]->x() + 75 + 15);
        // mbClose is an empty button that does nothing.
        return Press(form, mbClose);
    });
    // Close ends nothing, so the result is the form's initial 0.
    EXPECT_EQ(msg->MessageDlg(QStringLiteral("x"), mtWarning, {mbClose, mbHelp, mbYesToAll, mbCancel, mbYes}, 0), 0);
}

// MsgConfirmationEx shows Yes, No and Cancel. A bare letter sent to the focused button presses the
// button whose caption marks it: S gives 6, N gives 7 and C gives 2. X matches no caption and
// leaves 0.
TEST_F(ZqMsgDlgTest, AcceleratorLetterPressesItsButton)
{
    const std::pair<Qt::Key, quint16> cases[] = {{Qt::Key_S, 6}, {Qt::Key_N, 7}, {Qt::Key_C, 2}, {Qt::Key_X, 0}};
    for (const auto &[letter, result] : cases) {
        Answer([letter = letter](TMsgDlgForm &form) -> quint16 {
            QTest::keyClick(form.focusWidget(), letter);
            return quint16(form.result());
        });
        EXPECT_EQ(msg->MsgConfirmationEx(QStringLiteral("Gravar?")), result) << letter;
    }
    // With Alt too, through the button's own shortcut.
    TZqMsgDlg::SetAnswerer({});
    WhenModalShown([](TMsgDlgForm &form) { QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier); });
    EXPECT_EQ(msg->MessageDlg(QStringLiteral("Gravar?"), mtConfirmation, {mbYes, mbNo}, 0), 7);
}

// Help calls the help system with the dialog's help context and keeps the dialog open, so the OK
// click still decides the result.
TEST_F(ZqMsgDlgTest, HelpButtonAsksForTheTopicAndLeavesTheDialogOpen)
{
    std::vector<qint32> topics;
    TZqMsgDlg::SetHelpSystem([&](qint32 topic) { topics.push_back(topic); });
    WhenModalShown([&](TMsgDlgForm &form) {
        QTest::mouseClick(form.Button(mbHelp), Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        QTest::mouseClick(form.Button(mbOK), Qt::LeftButton);
    });
    EXPECT_EQ(msg->MessageDlg(QStringLiteral("Ajuda"), mtInformation, {mbOK, mbHelp}, 31), 1);
    EXPECT_EQ(topics, std::vector<qint32>{31});
    // Topic 0: nothing is asked.
    Answer([](TMsgDlgForm &form) -> quint16 { return Press(form, mbHelp); });
    EXPECT_EQ(msg->MessageDlg(QStringLiteral("Ajuda"), mtInformation, {mbHelp}, 0), 0);
    EXPECT_EQ(topics.size(), 1u);
}

// MessageDlg overwrites Text and MessageType with its arguments and clears Title, so the caption
// comes from the type. Execute shows the current properties, keeping Title as the caption.
TEST_F(ZqMsgDlgTest, TitleIsLostThroughMessageDlgAndKeptThroughExecute)
{
    QString caption;
    Answer([&](TMsgDlgForm &form) -> quint16 {
        caption = form.windowTitle();
        return 1;
    });
    msg->SetTitle(QStringLiteral("Vyr"));
    msg->MessageDlg(QStringLiteral("a"), mtError, {mbOK}, 0);
    EXPECT_EQ(caption, QStringLiteral("Erro"));
    EXPECT_TRUE(msg->Title().isEmpty());
    EXPECT_EQ(msg->Text(), QStringLiteral("a"));
    EXPECT_EQ(msg->MessageType(), mtError);

    msg->SetTitle(QStringLiteral("Sistema Vyr"));
    msg->Execute();
    EXPECT_EQ(caption, QStringLiteral("Sistema Vyr"));
    EXPECT_EQ(msg->Title(), QStringLiteral("Sistema Vyr"));
}

// Each standard type's caption is its fixed word. mtCustom takes the application display name and
// its window icon, which is told apart here by a red 32×32 pixmap sampled at its centre.
TEST_F(ZqMsgDlgTest, CaptionIsTheTypesWordAndCustomTakesTheApplications)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Ajuda Vyr"));
    QPixmap red(32, 32);
    red.fill(Qt::red);
    const QIcon previous = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(red));
    const std::pair<TMsgDlgType, QString> cases[] = {
        {mtWarning, QStringLiteral("Atenção")},         {mtError, QStringLiteral("Erro")},
        {mtInformation, QStringLiteral("Informação")}, {mtConfirmation, QStringLiteral("Confirmação")},
        {mtCustom, QStringLiteral("Ajuda Vyr")},
    };
    for (const auto &[type, word] : cases) {
        // Captured by name: clang 14 cannot capture a structured binding.
        Answer([&, type = type, word = word](TMsgDlgForm &form) -> quint16 {
            EXPECT_EQ(form.windowTitle(), word);
            const QImage icon = form.Icon()->pixmap().toImage();
            EXPECT_EQ(icon.size(), QSize(32, 32));
            EXPECT_EQ(icon.pixelColor(16, 16) == QColor(Qt::red), type == mtCustom) << int(type);
            return 0;
        });
        msg->MessageDlg(QStringLiteral("x"), type, {mbOK}, 0);
    }
    // Both application-wide settings are put back so later tests see the defaults.
    QApplication::setWindowIcon(previous);
    QApplication::setApplicationDisplayName(QString());
}

// The message font's colour reaches the message's ink; the default is the window
// text colour.
TEST_F(ZqMsgDlgTest, MessageFontColourInksTheText)
{
    EXPECT_EQ(msg->MessageFontColor(), xp::clWindowText);
    // This measures how far red stands above both green and blue anywhere in the message panel of
    // a grabbed window. Grey or black ink scores near 0.
    const auto reddestInk = [&] {
        int reddest = 0;
        Answer([&](TMsgDlgForm &form) -> quint16 {
            const QImage image = form.grab().toImage();
            const QRect panel = form.Message()->geometry();
            for (int y = panel.top(); y <= panel.bottom(); ++y)
                for (int x = panel.left(); x <= panel.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    reddest = std::max(reddest, c.red() - std::max(c.green(), c.blue()));
                }
            return 0;
        });
        msg->MessageDlg(QStringLiteral("HHHH"), mtWarning, {mbOK}, 0);
        return reddest;
    };
    // The default window-text ink must stay below 40; the 220-red ink must exceed 150.
    EXPECT_LT(reddestInk(), 40) << "no red in the default ink";
    msg->SetMessageFontColor(xp::Rgb(220, 0, 0));
    EXPECT_GT(reddestInk(), 150);
}

TEST_F(ZqMsgDlgTest, ColorPaintsTheWindowAndTheTextsBackground)
{
    QColor window, text;
    Answer([&](TMsgDlgForm &form) -> quint16 {
        const QImage image = form.grab().toImage();
        // Pixel (2,2) is treated as plain window background.
        window = image.pixelColor(2, 2);
        // The panel is 4 pixels wider than the text: its last column holds no ink.
        const QRect panel = form.Message()->geometry();
        text = image.pixelColor(panel.right(), panel.center().y());
        return 0;
    });
    msg->MessageDlg(QStringLiteral("Texto"), mtWarning, {mbOK}, 0);
    // The default clBtnFace resolves to the palette's Button colour, and the text panel shares it.
    EXPECT_EQ(window, QApplication::palette().color(QPalette::Button)); // clBtnFace
    EXPECT_EQ(text, window);

    // After SetColor, both the window and the text panel take the new colour.
    msg->SetColor(xp::Rgb(10, 20, 200)); // 0x00BBGGRR
    msg->MessageDlg(QStringLiteral("Texto"), mtWarning, {mbOK}, 0);
    EXPECT_EQ(window, QColor(10, 20, 200));
    EXPECT_EQ(text, QColor(10, 20, 200));
}

// Without an icon, no icon label is created at all, and the text starts at 2×14 = 28 instead of
// after the icon.
TEST_F(ZqMsgDlgTest, WithoutIconTheTextStartsAtTwiceTheIndent)
{
    msg->SetShowIcon(false);
    Answer([](TMsgDlgForm &form) -> quint16 {
        EXPECT_EQ(form.Icon(), nullptr);
        EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Icon")), nullptr);
        EXPECT_EQ(form.Message()->x(), 28);
        return 0;
    });
    msg->MessageDlg(QStringLiteral("x"), mtWarning, {mbOK}, 0);
    EXPECT_EQ(answered, 1);
}

TEST_F(ZqMsgDlgTest, StyleTagsBecomeCharacterFormatsOfTheShownText)
{
    const QTextDocument *doc = nullptr;
    std::function<void(const QTextDocument &)> check;
    // The answerer calls whichever `check` is assigned at the time, so each case below swaps in
    // its own checks before its MessageDlg.
    Answer([&](TMsgDlgForm &form) -> quint16 {
        check(form.Message()->Document());
        return 0;
    });

    // "|" is a line break; an unpaired "<B>" makes the rest bold.
    check = [&](const QTextDocument &d) {
        doc = &d;
        EXPECT_EQ(d.blockCount(), 2);
        EXPECT_EQ(d.toPlainText(), QStringLiteral("Um\nsó dois"));
        EXPECT_FALSE(FormatAt(d, 3).font().bold()); // 's'
        EXPECT_TRUE(FormatAt(d, 5).font().bold());  // ' '
        EXPECT_TRUE(FormatAt(d, 8).font().bold());  // last 's'
    };
    msg->MessageDlg(QStringLiteral("Um|só<B> dois"), mtWarning, {mbOK}, 0);
    EXPECT_NE(doc, nullptr);

    // "<b>" twice in lower case: the part between them only.
    check = [&](const QTextDocument &d) {
        EXPECT_EQ(d.toPlainText(), QStringLiteral("a bc d"));
        EXPECT_FALSE(FormatAt(d, 1).font().bold());
        EXPECT_TRUE(FormatAt(d, 2).font().bold());
        EXPECT_TRUE(FormatAt(d, 3).font().bold());
        EXPECT_FALSE(FormatAt(d, 4).font().bold());
    };
    msg->MessageDlg(QStringLiteral("a <b>bc<b> d"), mtWarning, {mbOK}, 0);

    // Two different tags overlapping combine where they meet.
    check = [&](const QTextDocument &d) {
        EXPECT_EQ(d.toPlainText(), QStringLiteral("abcdefg"));
        const QTextCharFormat a = FormatAt(d, 0), c = FormatAt(d, 2), e = FormatAt(d, 4), g = FormatAt(d, 6);
        EXPECT_TRUE(a.font().bold());
        EXPECT_FALSE(a.fontItalic());
        EXPECT_TRUE(c.font().bold());
        EXPECT_TRUE(c.fontItalic());
        EXPECT_FALSE(e.font().bold());
        EXPECT_TRUE(e.fontItalic());
        EXPECT_FALSE(g.font().bold() || g.fontItalic() || g.fontUnderline());
    };
    msg->MessageDlg(QStringLiteral("<B>ab<I>cd<B>ef<I>g"), mtWarning, {mbOK}, 0);

    // Underline too, and the separator is the property's character.
    msg->SetLineSeparator(u'#');
    check = [&](const QTextDocument &d) {
        EXPECT_EQ(d.toPlainText(), QStringLiteral("x|y\nz"));
        EXPECT_TRUE(FormatAt(d, 2).fontUnderline());
        EXPECT_FALSE(FormatAt(d, 0).fontUnderline());
    };
    msg->MessageDlg(QStringLiteral("x|<u>y#z"), mtWarning, {mbOK}, 0);
    EXPECT_EQ(answered, 4);
}

// The ternary fills `plain` on the first showing and `bold` on the second, relying on the first
// width being non-zero.
TEST_F(ZqMsgDlgTest, BoldTextIsMeasuredWider)
{
    int plain = 0, bold = 0;
    Answer([&](TMsgDlgForm &form) -> quint16 {
        (plain ? bold : plain) = form.Message()->width();
        return 0;
    });
    msg->MessageDlg(QStringLiteral("Módulo BRUNDELA"), mtWarning, {mbOK}, 0);
    msg->MessageDlg(QStringLiteral("<B>Módulo BRUNDELA"), mtWarning, {mbOK}, 0);
    EXPECT_GT(bold, plain);
}

// Markup that is not a style tag, and entities such as "&amp;", stay literally in the shown text.
TEST_F(ZqMsgDlgTest, TextIsNeverReadAsHtml)
{
    const QString outside = QStringLiteral("<img src=\"x.png\"> &amp; <br><font color=red>a</font>");
    Answer([&](TMsgDlgForm &form) -> quint16 {
        EXPECT_EQ(form.MessageText(), outside);
        return 0;
    });
    msg->MessageDlg(outside, mtWarning, {mbOK}, 0);
    EXPECT_EQ(answered, 1);
}

// The first showing fills `centre` and the second fills `topLeft`, relying on the first centre not
// being (0,0).
TEST_F(ZqMsgDlgTest, PlacementCentredOrAtThePosition)
{
    QPoint centre, topLeft;
    Answer([&](TMsgDlgForm &form) -> quint16 {
        (centre.isNull() ? centre : topLeft) = centre.isNull() ? form.frameGeometry().center() : form.pos();
        return 0;
    });
    msg->MessageDlg(QStringLiteral("x"), mtWarning, {mbOK}, 0);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // The frame is centred on the primary screen within 2 pixels to allow for rounding.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);

    // msPosition puts the window's top-left corner at PosLeft and PosTop.
    msg->SetStyle(msPosition);
    msg->SetPosLeft(120);
    msg->SetPosTop(45);
    msg->MessageDlg(QStringLiteral("x"), mtWarning, {mbOK}, 0);
    EXPECT_EQ(topLeft, QPoint(120, 45));
}

// OnShow is called once per showing with the form as sender, through both the answerer path and
// the real exec() path.
TEST_F(ZqMsgDlgTest, OnShowGetsTheDialogWindow)
{
    std::vector<QObject *> senders;
    msg->SetOnShow([&](QObject *sender) { senders.push_back(sender); });
    QObject *seen = nullptr;
    Answer([&](TMsgDlgForm &form) -> quint16 {
        seen = &form;
        // One call already recorded at this point shows OnShow runs before the answerer.
        EXPECT_EQ(senders.size(), 1u); // before the answer, as when the window shows
        return 0;
    });
    msg->MessageDlg(QStringLiteral("x"), mtWarning, {mbOK}, 0);
    EXPECT_EQ(senders, std::vector<QObject *>{seen});

    TZqMsgDlg::SetAnswerer({});
    WhenModalShown([&](TMsgDlgForm &form) {
        seen = &form;
        form.reject();
    });
    msg->MessageDlg(QStringLiteral("x"), mtWarning, {mbOK}, 0);
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[1], seen);
}

// Execute sounds the code of the current BeepSound once per showing; the answerer ends each
// showing at once with 0.
TEST_F(ZqMsgDlgTest, BeepSoundPlaysItsCode)
{
    Answer([](TMsgDlgForm &) -> quint16 { return 0; });
    const std::pair<TZqBeepSound, unsigned> cases[] = {
        {bsAsterix, 0x40}, {bsCriticalStop, 0x10}, {bsDefault, 1}, {bsExclamation, 0x30}, {bsQuestion, 0x20},
    };
    for (const auto &[sound, code] : cases) {
        beeps.clear();
        msg->SetBeepSound(sound);
        msg->Execute();
        EXPECT_EQ(beeps, std::vector<unsigned>{code});
    }
}

// One shortcut method and what it must set: the message type, the beep code it sounds and the
// button bits it shows.
struct ShortcutCase
{
    const char *name;
    std::function<quint16(TZqMsgDlg &, const QString &)> call;
    TMsgDlgType type;
    unsigned beep;
    quint16 buttons;
};

// Before the loop, BeepSound, HelpContext and Title are set to values the shortcuts must not use.
// Each shortcut sounds its own type's code, not bsAsterix's, and leaves BeepSound as it was, but
// resets HelpContext to 0 and Title to empty.
TEST_F(ZqMsgDlgTest, ShortcutsUseTheirTypeBeepAndButtonsAndKeepBeepSound)
{
    const ShortcutCase cases[] = {
        {"MsgConfirmation", &TZqMsgDlg::MsgConfirmation, mtConfirmation, 0x20, 3},
        {"MsgConfirmationEx", &TZqMsgDlg::MsgConfirmationEx, mtConfirmation, 0x20, 11},
        {"MsgInformation", &TZqMsgDlg::MsgInformation, mtInformation, 1, 4},
        {"MsgError", &TZqMsgDlg::MsgError, mtError, 0x10, 4},
        {"MsgWarning", &TZqMsgDlg::MsgWarning, mtWarning, 0x30, 4},
        {"MsgWarningEx", &TZqMsgDlg::MsgWarningEx, mtWarning, 0x30, 11},
    };
    msg->SetBeepSound(bsAsterix);
    msg->SetHelpContext(9);
    msg->SetTitle(QStringLiteral("t"));
    for (const ShortcutCase &c : cases) {
        SCOPED_TRACE(c.name);
        beeps.clear();
        Answer([&](TMsgDlgForm &form) -> quint16 {
            EXPECT_EQ(form.Buttons().size(), TMsgDlgButtons::FromBits(c.buttons).Count());
            // With more than one button, No is pressed (7); with one, OK (1). Bits 4 are OK alone,
            // 3 are Yes and No, and 11 add Cancel.
            return Press(form, form.Buttons().size() > 1 ? mbNo : mbOK);
        });
        const quint16 result = c.call(*msg, QStringLiteral("Tem certeza?"));
        EXPECT_EQ(result, c.buttons == 4 ? 1 : 7);
        EXPECT_EQ(beeps, std::vector<unsigned>{c.beep});
        EXPECT_EQ(msg->BeepSound(), bsAsterix);
        EXPECT_EQ(msg->MessageType(), c.type);
        EXPECT_EQ(msg->Buttons().Bits(), c.buttons);
        EXPECT_EQ(msg->HelpContext(), 0);
        EXPECT_TRUE(msg->Title().isEmpty());
        EXPECT_EQ(msg->Text(), QStringLiteral("Tem certeza?"));
    }
}

// The setters keep their own copies: changing `font` afterwards leaves the 8-point, bold font in
// the component.
TEST_F(ZqMsgDlgTest, OwnedFontsAreCopies)
{
    QFont font = TahomaFont(8, true);
    msg->SetMessageFont(font);
    msg->SetButtonFont(font);
    font.setPointSize(20);
    EXPECT_EQ(msg->MessageFont().pointSize(), 8);
    EXPECT_TRUE(msg->ButtonFont().bold());
}

// The window of the latest timed message, found through OnShow.
struct TimedWindows
{
    // QPointer turns null when its window is deleted, which is how the countdown's end is
    // observed.
    std::vector<QPointer<QWidget>> windows;
    void Watch(TZqMsgDlg &msg)
    {
        msg.SetOnShow([this](QObject *sender) { windows.emplace_back(qobject_cast<QWidget *>(sender)); });
    }
    // True when every window recorded so far is gone, and also when none was recorded.
    bool AllGone() const
    {
        for (const auto &w : windows)
            if (w)
                return false;
        return true;
    }
};

// MsgTime returns 0 at once and shows a non-modal window with no buttons and no close button. Its
// caption counts down "- 2s", then "- 1s", and the window is deleted at the third tick. While
// TimerMsg is set, other showings take the timed path instead of the answerer.
TEST_F(ZqMsgDlgTest, MsgTimeCountsDownInTheCaptionAndClosesAtTheLastTick)
{
    TimedWindows timed;
    timed.Watch(*msg);
    // A modal showing would ask the answerer: nothing may, while timed mode lasts.
    Answer([](TMsgDlgForm &) -> quint16 { return 99; });

    EXPECT_EQ(msg->MsgTime(QStringLiteral("Aguarde"), 3), 0);
    ASSERT_EQ(timed.windows.size(), 1u);
    QPointer<QWidget> window = timed.windows[0];
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(msg->TimerMsg());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Informação"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(qobject_cast<TMsgDlgForm *>(window.data())->Buttons().isEmpty());
    EXPECT_TRUE(beeps.empty());

    // The user cannot close it: the close request, Esc and Alt+F4 do nothing.
    EXPECT_FALSE(window->close());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(SwallowsAltF4(*window));

    EXPECT_TRUE(QTest::qWaitFor([&] { return window && window->windowTitle() == QStringLiteral("Informação - 2s"); }, 3000));

    // A confirmation during the countdown is shown the timed way and answers 0 at once.
    EXPECT_EQ(msg->MsgConfirmation(QStringLiteral("Continuar?")), 0);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(beeps, std::vector<unsigned>{0x20});
    ASSERT_EQ(timed.windows.size(), 2u);
    QPointer<QWidget> confirmation = timed.windows[1];
    ASSERT_TRUE(confirmation);
    EXPECT_FALSE(confirmation->isModal());
    EXPECT_FALSE(confirmation->windowFlags() & Qt::WindowCloseButtonHint);
    // Its buttons close nothing: the window is not shown modally.
    qobject_cast<TMsgDlgForm *>(confirmation.data())->Button(mbYes)->click();
    EXPECT_TRUE(confirmation->isVisible());

    EXPECT_TRUE(QTest::qWaitFor([&] { return window && window->windowTitle() == QStringLiteral("Informação - 1s"); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 3000));
    // The confirmation has a countdown of its own and goes at its third tick too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return timed.AllGone(); }, 5000));
    EXPECT_FALSE(msg->TimerMsg());

    // Timed mode is over: the next showing is modal again.
    EXPECT_EQ(msg->MsgConfirmation(QStringLiteral("De novo?")), 99);
    EXPECT_EQ(answered, 1);
}

// With 0 seconds, the first tick already ends the countdown and deletes the window.
TEST_F(ZqMsgDlgTest, MsgTimeOfZeroSecondsClosesAtTheFirstTick)
{
    TimedWindows timed;
    timed.Watch(*msg);
    EXPECT_EQ(msg->MsgTime(QStringLiteral("Já"), 0), 0);
    ASSERT_EQ(timed.windows.size(), 1u);
    EXPECT_TRUE(timed.windows[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return timed.AllGone(); }, 3000));
    EXPECT_FALSE(msg->TimerMsg());
}

// Freeing the component mid-countdown does not stop the window's own timer; it still closes
// itself.
TEST_F(ZqMsgDlgTest, CountdownOutlivesAComponentFreedBeforeItEnds)
{
    TimedWindows timed;
    timed.Watch(*msg);
    msg->MsgTime(QStringLiteral("Até logo"), 1);
    ASSERT_EQ(timed.windows.size(), 1u);
    msg.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return timed.AllGone(); }, 3000));
}

} // namespace
