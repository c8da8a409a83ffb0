#pragma once
// TZqXPStyle: placed on a form, it gives every form of the application the flat XP
// look. It hooks every control of a handled kind (THookWindowProc) and makes the
// forms' menus owner-drawn. Forms created later are queued when they are created
// and styled when the active form next changes (their menus at the next turn of
// the event loop).
//
// How the toolkit's services map onto Qt:
// - ownership notices: an application event filter sees QEvent::Create, which Qt
//   sends to every widget at the end of QWidget's constructor, before the form's
//   own constructor has built its controls; a form's destroyed() is the removal;
// - the screen's active-form-change event: TScreen::OnActiveFormChange;
// - the application window hook: the event dispatcher's awake() signal, once per
//   turn of the event loop;
// - Loaded: the form calls it at the end of its constructor (Qt forms are built
//   in code, never streamed, and are never designed, so the component is never
//   loading nor designing otherwise).
#include "components/xpstyle/screen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStyle>
#include <QWidget>

class QAction;
class QPainter;
class QStyleOption;

namespace vyr {

class THookWindowProc;
class TMenuStyle;

enum TOperation { opInsert, opRemove };

class TZqXPStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(qint32 SkipTag READ SkipTag WRITE SetSkipTag)
public:
    explicit TZqXPStyle(QObject *AOwner);
    // Takes back the screen handler and the loop hook; every hook it made is removed
    // from its control and every menu it styled gets its own style back.
    ~TZqXPStyle() override;

    bool Active() const { return FActive; }
    // True styles every form that exists; False only stops queueing new forms.
    void SetActive(bool value);
    qint32 SkipTag() const { return FSkipTag; }
    // A control or menu whose Tag equals SkipTag (when not 0) is skipped with
    // everything inside it, from the next walk on.
    void SetSkipTag(qint32 value) { FSkipTag = value; }

    void Loaded();
    void Notification(QObject *AComponent, TOperation Operation);
    void ActiveFormChanged(QObject *Sender);
    // Styles the menus of the queued forms; never handles the message itself.
    bool AppWindowHook();

    void StyleAllForms();
    void StyleControls(QWidget *container);
    void StyleControl(QWidget *control);
    void StyleMenus(QWidget *form);
    void StyleMenuItem(QAction *item);

    // The menu item handlers: the XP look of every item of a styled menu, the
    // menu bar's end included (the toolkit's element for the bar's empty area).
    void MenuDrawItem(QStyle::ControlElement element, const QStyleOption *option, QPainter *painter,
                      const QWidget *widget, QStyle *base) const;
    // A drop-down item grows by the image column and more; a bar item keeps its
    // height and is made wide enough for its caption between its margins.
    QSize MenuMeasureItem(QStyle::ContentsType type, const QStyleOption *option, const QSize &size,
                          const QWidget *widget, QStyle *base) const;
    // Whether the items that the menu widget draws are the items of a menu bar.
    static bool IsMenuBarItem(const QWidget *menu);
    // The style whose handlers a menu item has, if any.
    static const TZqXPStyle *MenuItemOwner(const QAction *item);

    // The queues: forms whose controls, and forms whose menus, are still to be styled.
    const QList<QObject *> &FormList() const { return FFormList; }
    const QList<QObject *> &FormMenuList() const { return FFormMenuList; }
    // The hooks this component made and that are still in place.
    QList<THookWindowProc *> Hooks() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormDestroyed(QObject *form);
    bool IsSkipped(const QObject *object) const;
    void StyleMenu(QWidget *menu);
    // A widget created on a form whose menus are styled is still being built: at
    // the next turn of the loop, when its class and its Tag are known, it is styled
    // if it turns out to be a menu.
    void WidgetCreated(QWidget *widget);

    bool FActive = true;
    qint32 FSkipTag = 0;
    QList<QObject *> FFormList;
    QList<QObject *> FFormMenuList;
    TNotifyEvent FOldNotifyFormChange;

    bool FDestroying = false;
    TMenuStyle *FMenuStyle = nullptr;
    QList<QPointer<QWidget>> FStyledMenus;
    QList<QPointer<QWidget>> FMenuForms; // forms whose menus were styled
    QList<QPointer<QWidget>> FLateWidgets; // widgets created on them since
    QMetaObject::Connection FLoopHook;
};

} // namespace vyr
