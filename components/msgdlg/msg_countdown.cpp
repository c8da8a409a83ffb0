/*
 * A one-second timer calls Tick through Guarded. Each tick rewrites the window caption with the
 * seconds left, and the last tick stops the timer, runs the end handler and schedules the window's
 * deletion.
 */
#include "msg_countdown.h"

#include "platform/error_report.h"

namespace vyr {

QString CountdownCaption(const QString &caption, int secondsLeft)
{
    const qsizetype dash = caption.indexOf(u'-');
    // The cut keeps the dash and the one character after it, so "Aviso - 3s" becomes "Aviso - "
    // plus the new count, and the caption does not grow from tick to tick.
    const QString head = dash >= 0 ? caption.left(dash + 2) : caption + QStringLiteral(" - ");
    return head + QString::number(secondsLeft) + u's';
}

TMsgCountdown::TMsgCountdown(QWidget *window, quint16 seconds, std::function<void()> onEnd)
    : QObject(window), FWindow(window), FSeconds(seconds), FOnEnd(std::move(onEnd))
{
    FTimer.setInterval(CountdownTickMs);
    connect(&FTimer, &QTimer::timeout, this, [this] { Guarded([this] { Tick(); }); });
    FTimer.start();
}

void TMsgCountdown::Tick()
{
    ++FTicks;
    FWindow->setWindowTitle(CountdownCaption(FWindow->windowTitle(), int(FSeconds) - FTicks));
    if (FTicks < int(FSeconds))
        return;
    FTimer.stop();
    if (FOnEnd)
        FOnEnd();
    // Released after this tick has finished; the countdown goes with it.
    FWindow->deleteLater();
}

} // namespace vyr
