#pragma once
// The toolkit's screen object, as much of it as the XP style needs: the list of
// forms, the active form and control, and the active-form-change event with one
// replaceable handler (whoever installs a handler keeps the previous one and calls
// it, so several listeners chain).
//
// A form is a top-level window of the application (a window or dialog; menus,
// tool tips and other pop-ups are not forms). The active form changes when a form
// receives QEvent::WindowActivate, which Qt sends both on the platform's activation
// and on QApplication::setActiveWindow.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace vyr {

// An event handler with its data, like the toolkit's method references.
using TNotifyEvent = std::function<void(QObject *Sender)>;

class TScreen : public QObject {
    Q_OBJECT
public:
    // The one screen of the application, created on first use as a child of qApp.
    static TScreen &Instance();

    // Called with the screen as Sender whenever another form becomes active.
    TNotifyEvent OnActiveFormChange;

    QWidget *ActiveForm() const { return FActiveForm; }
    // The control that has the keyboard focus (QApplication::focusWidget()).
    QWidget *ActiveControl() const;

    // Every form that exists now.
    QList<QWidget *> Forms() const;

    static bool IsForm(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TScreen(QObject *parent);

    QPointer<QWidget> FActiveForm;
};

inline TScreen &Screen() { return TScreen::Instance(); }

} // namespace vyr
