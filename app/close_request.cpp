#include "app/close_request.h"

#include "platform/error_report.h"

#include <QEvent>
#include <QWidget>

namespace vyr {

TCloseRequest::TCloseRequest(QWidget *window, std::function<void()> sair) : QObject(window), m_sair(std::move(sair))
{
    window->installEventFilter(this);
}

bool TCloseRequest::eventFilter(QObject *watched, QEvent *event)
{
    // The toolkit's own quit closes every window too: asking again is harmless,
    // the termination request is queued and the loop ends once.
    if (watched == parent() && event->type() == QEvent::Close)
        Guarded([this] { m_sair(); });
    return false;
}

} // namespace vyr
