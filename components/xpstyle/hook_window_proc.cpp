#include "components/xpstyle/hook_window_proc.h"

#include "components/xpstyle/control_kinds.h"
#include "components/xpstyle/hook_reactions.h"
#include "components/xpstyle/zq_xp_style.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QHash>
#include <QMouseEvent>
#include <QWidget>

namespace vyr {
namespace {

// Which control has which hook: a control is hooked once, by whichever style.
QHash<const QWidget *, THookWindowProc *> &Hooks()
{
    static QHash<const QWidget *, THookWindowProc *> hooks;
    return hooks;
}

// Events the hook leaves to Qt: handing them to the control from inside the hook
// would delete the control under it or reach a control that is half destroyed.
bool PassesThroughHook(QEvent::Type type)
{
    return type != QEvent::DeferredDelete && type != QEvent::Destroy;
}

constexpr char AttachedProperty[] = "vyrXPHookDispatcher";

} // namespace

THookDispatcher::THookDispatcher(QObject *parent) : QObject(parent) {}

THookDispatcher &THookDispatcher::Instance()
{
    static QPointer<THookDispatcher> dispatcher;
    if (!dispatcher)
        dispatcher = new THookDispatcher(qApp);
    return *dispatcher;
}

void THookDispatcher::Attach(QWidget *widget)
{
    if (!widget || IsAttached(widget))
        return;
    widget->setProperty(AttachedProperty, true);
    widget->installEventFilter(&Instance());
}

bool THookDispatcher::IsAttached(const QWidget *widget)
{
    return widget->property(AttachedProperty).toBool();
}

bool THookDispatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    THookWindowProc *hook = THookWindowProc::Of(static_cast<QWidget *>(watched));
    return hook ? hook->HookWndProc(event) : false;
}

THookWindowProc::THookWindowProc(TZqXPStyle *AOwner, QWidget *control)
    : QObject(AOwner), FControl(control)
{
    Hooks().insert(control, this);
    THookDispatcher::Attach(control);
}

THookWindowProc::~THookWindowProc()
{
    if (FControl)
        Hooks().remove(FControl);
}

THookWindowProc *THookWindowProc::Of(const QWidget *control)
{
    return Hooks().value(control, nullptr);
}

void THookWindowProc::ControlDestroyed()
{
    if (FControl) {
        Hooks().remove(FControl);
        FControl = nullptr;
    }
    if (FDepth == 0)
        delete this;
    else
        FOrphan = true;
}

bool THookWindowProc::HookWndProc(QEvent *event)
{
    if (!FControl || !PassesThroughHook(event->type()))
        return false;
    ++FDepth;
    try {
        HandleMessage(*event);
    } catch (...) {
        // The hook's guard: whatever the control, the reaction or the painter
        // raised ends here, without a trace.
    }
    if (--FDepth == 0 && FOrphan)
        delete this;
    // The control has had the event: Qt must not deliver it a second time. Its
    // accepted flag still decides whether a key or mouse event goes on to the parent.
    return true;
}

void THookWindowProc::HandleMessage(QEvent &event)
{
    QWidget *ctl = FControl;
    const bool speedButtonPaint = event.type() == QEvent::Paint && xpstyle::IsGraphicControl(ctl);

    // The combo box's button shows pressed before the control opens its list.
    if (event.type() == QEvent::MouseButtonPress && static_cast<QMouseEvent &>(event).button() == Qt::LeftButton
        && xpstyle::IsKind(ctl, xpstyle::TControlKind::CustomCombo)) {
        FLButtonDown = true;
        ctl->repaint();
    }

    // A speed button's own painting never runs while it is hooked.
    if (!speedButtonPaint)
        static_cast<QObject *>(ctl)->event(&event);
    if (!FControl)
        return; // the control went away while it handled the event

    if (const THookReaction react = ReactionFor(event.type()))
        react(*this, event);
}

void THookWindowProc::Paint(const QEvent &event)
{
    if (event.type() == QEvent::Paint)
        PaintControl();
    else
        FControl->update();
}

} // namespace vyr
