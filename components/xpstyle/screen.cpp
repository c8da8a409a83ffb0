/*
 * Tracks the application's forms and which one is active: the single TScreen is made on first use
 * as a child of qApp and watches every event of the application. When a form gets WindowActivate
 * and differs from the form already recorded, the screen records it and calls OnActiveFormChange.
 * IsForm decides what counts as a form from Qt's window flags, and ActiveControl reads Qt's focus
 * widget.
 */
#include "components/xpstyle/screen.h"

#include "platform/error_report.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vyr {

TScreen::TScreen(QObject *parent) : QObject(parent)
{
    // The filter sits on qApp, so it sees the activation events of every widget, not only of this
    // object's children.
    qApp->installEventFilter(this);
}

TScreen &TScreen::Instance()
{
    // If qApp deletes the screen along with its children, the QPointer becomes null and the next
    // call creates a new screen.
    static QPointer<TScreen> screen;
    if (!screen)
        screen = new TScreen(qApp);
    return *screen;
}

QWidget *TScreen::ActiveControl() const
{
    return QApplication::focusWidget();
}

bool TScreen::IsForm(const QWidget *widget)
{
    if (!widget || !widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

QList<QWidget *> TScreen::Forms() const
{
    QList<QWidget *> forms;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all)
        if (IsForm(w))
            forms.append(w);
    return forms;
}

bool TScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto *form = static_cast<QWidget *>(watched);
    // If the same form is activated again, for example by the platform and then by
    // setActiveWindow, the handler fires only once.
    if (!IsForm(form) || form == FActiveForm)
        return false;
    FActiveForm = form;
    if (OnActiveFormChange) {
        // Copied: a handler may replace itself while it runs.
        const TNotifyEvent handler = OnActiveFormChange;
        Guarded([&] { handler(this); });
    }
    return false;
}

} // namespace vyr
