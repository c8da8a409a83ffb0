#include "ui/key_preview.h"

#include <QApplication>
#include <QKeyEvent>

namespace vyr {

TKeyPreview::TKeyPreview(QWidget *window, std::function<void()> onEscape)
    : QObject(window), m_window(window), m_onEscape(std::move(onEscape))
{
    qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview()
{
    qApp->removeEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Escape)
        return false;
    // Qt hands an unhandled key event to each parent in turn, and the application's
    // filters see every hand-over: act only on its first receiver, the focused
    // control (or the window itself when nothing in it has the focus).
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != m_window)
        return false;
    QWidget *focus = QApplication::focusWidget();
    const bool focusInside = focus && focus->window() == m_window;
    if (focusInside ? target != focus : target != m_window)
        return false;
    m_onEscape();
    return false;
}

} // namespace vyr
