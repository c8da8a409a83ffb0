#include "components/xpstyle/hook_window_proc.h"

#include "components/xpstyle/control_kinds.h"
#include "components/xpstyle/hook_reactions.h"
#include "components/xpstyle/painter_states_of.h"
#include "components/xpstyle/zq_xp_style.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QHash>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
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

// The hooked page control whose tab row the widget is, or none.
QWidget *PageControlOfTabRow(QWidget *widget)
{
    auto *pages = qobject_cast<QTabWidget *>(widget->parentWidget());
    if (!pages || !qobject_cast<QTabBar *>(widget) || !THookWindowProc::Of(pages))
        return nullptr;
    return pages;
}

bool MovesTheMouse(QEvent::Type type)
{
    return type == QEvent::MouseMove || type == QEvent::HoverMove || type == QEvent::Leave
        || type == QEvent::HoverLeave;
}

// Qt keeps a page control's tabs in a child widget over the control. The hooked
// control paints its tabs itself, under that widget, which draws nothing of its own
// then; the mouse moving over the tabs repaints the control for its hot tab.
bool TabRowEvent(QWidget *widget, QEvent *event)
{
    QWidget *pages = PageControlOfTabRow(widget);
    if (!pages)
        return false;
    if (event->type() == QEvent::Paint)
        return true;
    if (MovesTheMouse(event->type()) && pages->isEnabled())
        pages->update();
    return false;
}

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
    auto *widget = static_cast<QWidget *>(watched);
    if (THookWindowProc *hook = THookWindowProc::Of(widget))
        return hook->HookWndProc(event);
    return TabRowEvent(widget, event);
}

THookWindowProc::THookWindowProc(TZqXPStyle *AOwner, QWidget *control)
    : QObject(AOwner), FControl(control)
{
    Hooks().insert(control, this);
    THookDispatcher::Attach(control);
    if (auto *pages = qobject_cast<QTabWidget *>(control))
        THookDispatcher::Attach(xpstyle::TabBarOf(*pages));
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
    const bool ownPaintingSuppressed = event.type() == QEvent::Paint && xpstyle::IsGraphicControl(ctl);

    // The combo box's button shows pressed before the control opens its list.
    if (event.type() == QEvent::MouseButtonPress && static_cast<QMouseEvent &>(event).button() == Qt::LeftButton
        && xpstyle::IsKind(ctl, xpstyle::TControlKind::CustomCombo)) {
        FLButtonDown = true;
        ctl->repaint();
    }

    // A speed or tool-bar button's own painting never runs while it is hooked.
    if (!ownPaintingSuppressed)
        static_cast<QObject *>(ctl)->event(&event);
    if (!FControl)
        return; // the control went away while it handled the event

    FMsg = event.type();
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
