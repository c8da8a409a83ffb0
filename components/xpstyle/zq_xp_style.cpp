/*
 * Gives forms the XP look. Each control of a handled kind gets a THookWindowProc child, and menu
 * bars, menus and submenus are handed to one shared TMenuStyle. An application event filter on
 * QEvent::Create queues new forms in FFormList and FFormMenuList. The active-form-change handler
 * drains the first queue. The dispatcher's awake signal drains the second queue and the widgets
 * created on forms whose menus are styled. The destructor restores the previous screen handler,
 * deletes the hooks and resets the menu styles it set.
 */
#include "components/xpstyle/zq_xp_style.h"

#include "components/xp/palette.h"
#include "components/xpstyle/control_kinds.h"
#include "components/xpstyle/hook_window_proc.h"
#include "components/xpstyle/menu_style.h"
#include "components/xpstyle/tag.h"
#include "platform/error_report.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vyr {
namespace {

constexpr char MenuItemOwnerProperty[] = "vyrXPMenuStyle";

// The page control's colour while the style paints it.
void SetPageControlColor(QWidget *pages)
{
    QPalette palette = pages->palette();
    palette.setColor(QPalette::Window, xp::ToQColor(xp::PageBody));
    pages->setPalette(palette);
}

} // namespace

TZqXPStyle::TZqXPStyle(QObject *AOwner) : QObject(AOwner), FMenuStyle(new TMenuStyle(this))
{
    TScreen &screen = Screen();
    // The previous handler is kept so that ActiveFormChanged can call it first, and so that the
    // destructor can restore it.
    FOldNotifyFormChange = screen.OnActiveFormChange;
    // Bound through a guard: a handler chain that outlives this component calls
    // nothing of it.
    screen.OnActiveFormChange = [self = QPointer<TZqXPStyle>(this)](QObject *sender) {
        if (self)
            self->ActiveFormChanged(sender);
    };
    qApp->installEventFilter(this);
    // Only made when a dispatcher exists. Without one, FLoopHook stays empty and menus are styled
    // only through StyleAllForms.
    if (QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance())
        FLoopHook = connect(loop, &QAbstractEventDispatcher::awake, this,
                            [this] { Guarded([this] { AppWindowHook(); }); });
}

TZqXPStyle::~TZqXPStyle()
{
    // Set before anything else so that AppWindowHook stops draining its queues if it is entered
    // during the teardown below.
    FDestroying = true;
    disconnect(FLoopHook);
    // If the component outlives QApplication, neither the event filter nor the screen handler is
    // touched.
    if (qApp) {
        qApp->removeEventFilter(this);
        Screen().OnActiveFormChange = FOldNotifyFormChange;
    }
    FFormList.clear();
    FFormMenuList.clear();
    // No control keeps a hook, and no menu a style, that goes with this component.
    const QList<THookWindowProc *> hooks = findChildren<THookWindowProc *>(Qt::FindDirectChildrenOnly);
    // StyleControl parents every hook to this component, so the direct THookWindowProc children
    // are exactly the hooks to delete.
    for (THookWindowProc *hook : hooks)
        delete hook;
    // A menu whose style has since been changed to something else keeps it. Only menus still on
    // FMenuStyle go back to the application style.
    for (const QPointer<QWidget> &menu : std::as_const(FStyledMenus))
        if (menu && menu->style() == FMenuStyle)
            menu->setStyle(nullptr);
}

void TZqXPStyle::SetActive(bool value)
{
    // Setting False unhooks nothing already styled; it only makes Notification ignore new forms.
    if (value == FActive)
        return;
    FActive = value;
    if (FActive)
        StyleAllForms();
}

void TZqXPStyle::Loaded()
{
    if (FActive)
        StyleAllForms();
}

void TZqXPStyle::Notification(QObject *AComponent, TOperation Operation)
{
    const auto *widget = qobject_cast<const QWidget *>(AComponent);
    // A removal is always heard: a destroyed form must never stay queued, even when
    // it was queued before Active went off.
    if (Operation == opRemove) {
        FFormList.removeOne(AComponent);
        FFormMenuList.removeOne(AComponent);
        return;
    }
    if (!FActive || !TScreen::IsForm(widget))
        return;
    // The first insert notice queues the form for both controls and menus. A second insert notice
    // for a form already queued takes it out of both queues instead.
    if (!FFormList.contains(AComponent)) {
        FFormList.append(AComponent);
        FFormMenuList.append(AComponent);
        // UniqueConnection keeps repeated notices from connecting destroyed() twice, and the
        // removal drops the pointer before it dangles.
        connect(AComponent, &QObject::destroyed, this, &TZqXPStyle::FormDestroyed, Qt::UniqueConnection);
    } else {
        FFormList.removeOne(AComponent);
        FFormMenuList.removeOne(AComponent);
    }
}

bool TZqXPStyle::IsSkipped(const QObject *object) const
{
    // A SkipTag of 0 skips nothing, because every untagged object reads as Tag 0.
    return FSkipTag != 0 && Tag(object) == FSkipTag;
}

void TZqXPStyle::FormDestroyed(QObject *form)
{
    Notification(form, opRemove);
}

bool TZqXPStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Create && watched->isWidgetType()) {
        // First in line of the widget's filters, so the last to run: a hook put in
        // front of it later passes by no filter that others install meanwhile.
        THookDispatcher::Attach(static_cast<QWidget *>(watched));
        // At Create time the form's constructor has not yet built its controls, so the form is
        // only queued here; its controls are styled at the next active-form change.
        Notification(watched, opInsert);
        WidgetCreated(static_cast<QWidget *>(watched));
    }
    return false;
}

void TZqXPStyle::ActiveFormChanged(QObject *Sender)
{
    // The earlier listeners see the change before this component styles anything.
    if (FOldNotifyFormChange)
        FOldNotifyFormChange(Sender);
    while (!FFormList.isEmpty()) {
        // The loop takes one form at a time and checks the queue again on each pass, so forms
        // added or removed while styling are seen.
        QObject *form = FFormList.takeFirst();
        // A top-level widget that was put into a form since its creation is styled
        // with that form.
        if (auto *widget = qobject_cast<QWidget *>(form); widget && TScreen::IsForm(widget))
            StyleControls(widget);
    }
}

bool TZqXPStyle::AppWindowHook()
{
    // FDestroying is checked on every pass, so a teardown that begins during StyleMenus ends the
    // loop.
    while (!FDestroying && !FFormMenuList.isEmpty()) {
        QObject *form = FFormMenuList.takeFirst();
        if (auto *widget = qobject_cast<QWidget *>(form))
            StyleMenus(widget);
    }
    while (!FDestroying && !FLateWidgets.isEmpty()) {
        QWidget *widget = FLateWidgets.takeFirst();
        // One turn after creation the widget's class is final, so the casts now see a QMenu that
        // was still a plain QWidget during Create. A widget deleted in the meantime comes out of
        // its QPointer as null and fails both casts.
        if (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget))
            StyleMenu(widget);
    }
    return false;
}

void TZqXPStyle::WidgetCreated(QWidget *widget)
{
    const QWidget *owner = widget->parentWidget();
    // Only widgets whose window already went through StyleMenus are kept, for example a QMenu
    // created later on a styled form.
    if (owner && FMenuForms.contains(owner->window()))
        FLateWidgets.append(widget);
}

void TZqXPStyle::StyleAllForms()
{
    const QList<QWidget *> forms = Screen().Forms();
    for (QWidget *form : forms) {
        // Unlike the queue path, this styles each form's controls and menus at once.
        StyleControls(form);
        StyleMenus(form);
    }
}

void TZqXPStyle::StyleControls(QWidget *container)
{
    const QList<QWidget *> controls = xpstyle::ControlsOf(container);
    for (QWidget *ctl : controls) {
        if (IsSkipped(ctl))
            continue;
        // A control that already has a hook is not hooked again, but its children are still walked
        // so that new controls inside it get hooked.
        if (!THookWindowProc::Of(ctl)) {
            StyleControl(ctl);
            ctl->repaint();
        }
        // The recursion reaches every depth, and the continue above leaves out the whole subtree
        // of a skipped control.
        StyleControls(ctl);
    }
}

void TZqXPStyle::StyleControl(QWidget *control)
{
    if (!xpstyle::HandledKind(control))
        return;
    // The hook's parent is this component, not the control, so Hooks() and the destructor can find
    // it, and the next line tells it when the control is destroyed.
    auto *hook = new THookWindowProc(this, control);
    connect(control, &QObject::destroyed, this, [hook] { hook->ControlDestroyed(); });
    if (xpstyle::IsKind(control, xpstyle::TControlKind::PageControl))
        SetPageControlColor(control);
}

void TZqXPStyle::StyleMenus(QWidget *form)
{
    QList<QWidget *> menus;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (qobject_cast<QMenuBar *>(w) || qobject_cast<QMenu *>(w))
            menus.append(w);
    for (QWidget *menu : menus)
        StyleMenu(menu);
    // Recorded so that WidgetCreated queues widgets created on this form from now on.
    if (!FMenuForms.contains(form))
        FMenuForms.append(form);
}

void TZqXPStyle::StyleMenu(QWidget *menu)
{
    if (IsSkipped(menu))
        return;
    // Take runs even on a menu that is already styled; the check below keeps FStyledMenus free of
    // duplicates.
    FMenuStyle->Take(menu); // OwnerDraw
    if (!FStyledMenus.contains(menu))
        FStyledMenus.append(menu);
    const bool mainMenu = qobject_cast<QMenuBar *>(menu) != nullptr;
    const QList<QAction *> items = menu->actions();
    for (QAction *item : items) {
        // Worked out before StyleMenuItem marks the item: true only for a visible menu-bar item
        // that no style owns yet.
        const bool refresh = mainMenu && item->isVisible() && !MenuItemOwner(item);
        StyleMenuItem(item);
        if (refresh) {
            // Rebuilds the menu bar with the owner-drawn item.
            item->setVisible(false);
            item->setVisible(true);
        }
    }
}

void TZqXPStyle::StyleMenuItem(QAction *item)
{
    // Marks this component as the item's owner, which MenuItemOwner reads back.
    item->setProperty(MenuItemOwnerProperty, QVariant::fromValue<QObject *>(this));
    QMenu *submenu = item->menu();
    if (!submenu)
        return;
    // A submenu already on FMenuStyle is not taken or listed again, but its items are still walked
    // and marked.
    if (submenu->style() != FMenuStyle) {
        FMenuStyle->Take(submenu);
        FStyledMenus.append(submenu);
    }
    const QList<QAction *> items = submenu->actions();
    for (QAction *sub : items)
        StyleMenuItem(sub);
}

const TZqXPStyle *TZqXPStyle::MenuItemOwner(const QAction *item)
{
    // Gives null when the property is absent or when the owner is not a TZqXPStyle.
    return qobject_cast<const TZqXPStyle *>(item->property(MenuItemOwnerProperty).value<QObject *>());
}

QList<THookWindowProc *> TZqXPStyle::Hooks() const
{
    QList<THookWindowProc *> hooks;
    // A hook whose Control() is null is left out of the list but is not deleted here.
    for (THookWindowProc *hook : findChildren<THookWindowProc *>(Qt::FindDirectChildrenOnly))
        if (hook->Control())
            hooks.append(hook);
    return hooks;
}

} // namespace vyr
