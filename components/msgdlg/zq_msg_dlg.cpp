/*
 * Implements the message dialog component. Each showing builds a TMsgDlgForm from the properties,
 * with colours resolved against the application palette, then places it and beeps. It is then run
 * modally, handed to an installed answerer, or, in timed mode, shown without waiting under a
 * countdown. The answerer and the help system are function-local statics shared by every
 * component. The Msg* helpers go through ShowWithBeep, which substitutes the beep for one call and
 * restores it only if the component still exists.
 */
#include "zq_msg_dlg.h"

#include "components/msgdlg/msg_countdown.h"
#include "components/msgdlg/msg_dlg_form.h"
#include "components/msgdlg/msg_dlg_layout.h"
#include "components/msgdlg/msg_dlg_tables.h"
#include "platform/sound.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <utility>

namespace vyr {
namespace {

// A function-local static is constructed on first use, so it is ready whatever the order of static
// initialisation.
TZqMsgDlg::TAnswerer &Answerer()
{
    static TZqMsgDlg::TAnswerer answerer;
    return answerer;
}

TZqMsgDlg::THelpSystem &HelpSystem()
{
    static TZqMsgDlg::THelpSystem help;
    return help;
}

// The window manager's frame around a window that has not been shown yet: its own
// once known, otherwise that of a top-level window already on the screen, which
// the same window manager decorates alike.
QMargins FrameMarginsFor(const QWidget &window)
{
    // A window not yet shown may have no handle or null margins; only non-null margins are used.
    if (const QWindow *handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWidget *shown : QApplication::topLevelWidgets())
        if (shown != &window && shown->isVisible() && shown->windowHandle())
            if (const QMargins m = shown->windowHandle()->frameMargins(); !m.isNull())
                return m;
    // With no margins known, the centring ignores the frame.
    return {};
}

} // namespace

TZqMsgDlg::TZqMsgDlg(QObject *AOwner)
    : QObject(AOwner)
{
    FSettings.buttonFont = QApplication::font();
    FSettings.messageFont = QApplication::font();
}

TZqMsgDlg::~TZqMsgDlg() = default;

TZqMsgDlg::TAnswerer TZqMsgDlg::SetAnswerer(TAnswerer answerer)
{
    return std::exchange(Answerer(), std::move(answerer));
}

TZqMsgDlg::THelpSystem TZqMsgDlg::SetHelpSystem(THelpSystem help)
{
    return std::exchange(HelpSystem(), std::move(help));
}

MsgDlgSettings TZqMsgDlg::Settings() const
{
    MsgDlgSettings s = FSettings;
    // System colours are resolved at each showing, so the current application palette decides
    // them.
    s.color = xp::ToQColor(FColor, QApplication::palette());
    s.messageFontColor = xp::ToQColor(FMessageFontColor, QApplication::palette());
    return s;
}

void TZqMsgDlg::Place(QWidget &window) const
{
    if (FStyle == msPosition) {
        window.move(FPosLeft, FPosTop); // the outer top-left corner
        return;
    }
    // Centres on the primary screen's full geometry, passing the frame margins so that the outer
    // frame is centred. With no screen, the window keeps its position.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.move(CentredOuterTopLeft(screen->geometry(), window.size(), FrameMarginsFor(window)));
}

quint16 TZqMsgDlg::MessageDlg(const QString &Msg, TMsgDlgType AType, TMsgDlgButtons AButtons, qint32 HelpCtx)
{
    FSettings.text = Msg;
    FSettings.type = AType;
    FSettings.buttons = AButtons;
    FSettings.helpContext = HelpCtx;
    FSettings.title.clear();
    return Execute();
}

quint16 TZqMsgDlg::Execute()
{
    // The settings are rebuilt from the properties for every showing.
    auto form = std::make_unique<TMsgDlgForm>(Settings());
    if (FTimerMsg)
        form->SetTimed(true);
    Place(*form);
    // The beep comes before the window is shown or answered.
    if (FBeepSound != bsNone)
        MessageBeep(BeepCode(FBeepSound));
    form->SetOnShown(FOnShow);
    form->SetHelpHandler([](qint32 context) {
        if (HelpSystem())
            HelpSystem()(context);
    });

    // Modal path. With an answerer installed, the form is never executed; NotifyShown stands in
    // for showing so that OnShow still runs.
    if (!FTimerMsg) {
        if (Answerer()) {
            form->NotifyShown();
            // The form is destroyed by the unique_ptr once the answer or exec result has been
            // taken.
            return Answerer()(*form);
        }
        return quint16(form->exec());
    }

    // Timed: the window stays until its countdown releases it; the countdown must not
    // touch the component if the component has gone first.
    TMsgDlgForm *window = form.release();
    // The released window goes to the countdown. The callback ends timed mode, and the QPointer
    // lets it skip that when the component is already destroyed.
    new TMsgCountdown(window, FTimerSeconds, [self = QPointer<TZqMsgDlg>(this)] {
        if (self)
            self->FTimerMsg = false;
    });
    window->show();
    // Timed showings return 0 without waiting.
    return mrNone;
}

quint16 TZqMsgDlg::ShowWithBeep(const QString &Msg, TMsgDlgType AType, TMsgDlgButtons AButtons, TZqBeepSound Beep)
{
    // The previous beep is kept to be put back after this one showing.
    const TZqBeepSound saved = std::exchange(FBeepSound, Beep);
    // The component may be freed while its modal dialog runs the event loop.
    const QPointer<TZqMsgDlg> self(this);
    const quint16 result = MessageDlg(Msg, AType, AButtons, 0);
    // The modal loop may have destroyed the component, and writing the field then would touch
    // freed memory.
    if (self)
        FBeepSound = saved;
    return result;
}

quint16 TZqMsgDlg::MsgConfirmation(const QString &Msg)
{
    return ShowWithBeep(Msg, mtConfirmation, {mbYes, mbNo}, bsQuestion);
}

quint16 TZqMsgDlg::MsgConfirmationEx(const QString &Msg)
{
    return ShowWithBeep(Msg, mtConfirmation, {mbYes, mbNo, mbCancel}, bsQuestion);
}

quint16 TZqMsgDlg::MsgInformation(const QString &Msg)
{
    return ShowWithBeep(Msg, mtInformation, {mbOK}, bsDefault);
}

quint16 TZqMsgDlg::MsgError(const QString &Msg)
{
    return ShowWithBeep(Msg, mtError, {mbOK}, bsCriticalStop);
}

quint16 TZqMsgDlg::MsgWarning(const QString &Msg)
{
    return ShowWithBeep(Msg, mtWarning, {mbOK}, bsExclamation);
}

quint16 TZqMsgDlg::MsgWarningEx(const QString &Msg)
{
    return ShowWithBeep(Msg, mtWarning, {mbYes, mbNo, mbCancel}, bsExclamation);
}

quint16 TZqMsgDlg::MsgTime(const QString &Msg, quint16 Seconds)
{
    // Timed mode is set before showing so that Execute takes the countdown path. It ends only
    // through the countdown's callback, not here.
    FTimerMsg = true;
    FTimerSeconds = Seconds;
    return ShowWithBeep(Msg, mtInformation, {}, bsNone);
}

} // namespace vyr
