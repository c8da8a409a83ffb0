#pragma once
// SIGTERM and SIGINT end the program with exit code 0 whatever the user-interface
// thread is doing. Both are blocked in every thread from the start of main
// (threads inherit the mask, so the Firebird client library's own handlers never
// run) and taken by a watchdog thread with sigwait. The watchdog first wakes the
// event loop through an eventfd that a socket notifier watches, which quits every
// running loop (the clean path); when the loop does not answer in time it cancels
// the running database request and leaves by itself (TTerminationSequence).
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vyr {

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Call first thing in main, before any other thread exists: blocks the signals
    // and starts the watchdog. `cancelRequests` runs on the watchdog's side.
    static void Start(std::function<void()> cancelRequests);

    // The event loop's side of the watchdog.
    explicit TTerminationSignals(QObject *parent = nullptr);

    // A signal arrived (also before the event loop ran).
    static bool Requested();

    // Main, once the clean path is complete: the watchdog has nothing left to do.
    static void Finished();

signals:
    void requested();

private:
    void OnWoken();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace vyr
