#pragma once
// THookWindowProc: what the XP style puts in front of one control. Every event
// goes to the control's own handling first, inside a guard, then the hook keeps the
// control's hover, press and focus state and has its painter draw over what the
// control drew.
//
// On Qt the control's replaceable handler is an event filter, THookDispatcher, one
// for the whole application. Filters run newest first and the hook hands the event
// to the control itself, so the dispatcher must be the control's oldest filter,
// or the filters others put on the control (a dialog previewing its buttons' keys)
// would be passed by: while a style exists, the dispatcher is put on every widget
// as the widget is created (QEvent::Create, the end of QWidget's constructor), and
// a widget that existed before gets it when it is hooked.
#include <QEvent>
#include <QObject>
#include <QtGlobal>

class QWidget;

namespace vyr {

class TZqXPStyle;

class THookWindowProc : public QObject {
    Q_OBJECT
public:
    // Hooks the control; the style component owns the hook.
    THookWindowProc(TZqXPStyle *AOwner, QWidget *control);
    // Unhooks the control if it still exists.
    ~THookWindowProc() override;

    // The hook of a control, or none.
    static THookWindowProc *Of(const QWidget *control);

    QWidget *Control() const { return FControl; }
    // The painters read these and never change them.
    bool LButtonDown() const { return FLButtonDown; }
    bool MouseOver() const { return FMouseOver; }
    bool Pressed() const { return FPressed; }
    // The message being handled (the last one, between messages).
    QEvent::Type Msg() const { return FMsg; }

    // The painter of the control's kind, on the control's surface. Qt paints only
    // inside a paint event: call it there (the hook does so after the control's own
    // painting).
    void PaintControl();

    // The control went away before the style: the hook lets go of it and frees
    // itself (at once, or when the event it is handling is done).
    void ControlDestroyed();

    // The control's handler while the hook is in place; true: the control has had
    // the event.
    bool HookWndProc(QEvent *event);

private:
    friend struct THookReactions;

    void HandleMessage(QEvent &event);
    // "Paint" of the reactions: the painter now inside a paint event, otherwise an
    // update that brings one.
    void Paint(const QEvent &event);

    QWidget *FControl = nullptr;
    bool FLButtonDown = false;
    bool FMouseOver = false;
    bool FPressed = false;
    QEvent::Type FMsg = QEvent::None;

    int FDepth = 0;        // events being handled right now (they nest)
    bool FOrphan = false;  // the control is gone; free the hook when FDepth drops to 0
};

// The application's one filter in front of hooked controls: it hands their events
// to their hooks and lets every other widget's events through.
class THookDispatcher : public QObject {
    Q_OBJECT
public:
    static THookDispatcher &Instance();
    // Puts the dispatcher on the widget, once.
    static void Attach(QWidget *widget);
    static bool IsAttached(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit THookDispatcher(QObject *parent);
};

} // namespace vyr
