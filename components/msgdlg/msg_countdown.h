#pragma once
// The countdown of a timed message: once a second it writes the seconds left into the
// window's caption, and at the last tick it reports the end and releases the window.
// It lives as the window's child, so it goes with the window.
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vyr {

inline constexpr int CountdownTickMs = 1000;

// The caption after a tick: cut after the first "-" and the character that follows it,
// or the whole caption followed by " - "; then the seconds left (possibly negative) and "s".
QString CountdownCaption(const QString &caption, int secondsLeft);

class TMsgCountdown : public QObject
{
    Q_OBJECT
public:
    // `onEnd` runs at the last tick (the first one for 0 seconds), before the window is
    // released with deleteLater().
    TMsgCountdown(QWidget *window, quint16 seconds, std::function<void()> onEnd);

private:
    void Tick();

    QWidget *const FWindow; // our parent: it outlives us
    QTimer FTimer;
    quint16 FSeconds;
    int FTicks = 0;
    std::function<void()> FOnEnd;
};

} // namespace vyr
