#pragma once
// SIGTERM and SIGINT end the program in order. Both are blocked in every thread
// from the start of main (threads inherit the mask) and read from a signalfd that
// a socket notifier watches on the UI thread, which then asks the event loop to
// quit. The Firebird client library installs handlers of its own once loaded (the
// default action then no longer ends the process, and its shutdown would race
// ours); with the signals blocked none of them ever runs.
#include <QObject>

class QSocketNotifier;

namespace vyr {

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Call first thing in main, before any thread exists.
    static void Block();

    explicit TTerminationSignals(QObject *parent = nullptr);
    ~TTerminationSignals() override;

    // A signal arrived (also before the event loop ran: exec() would then not end).
    static bool Requested();

signals:
    void requested();

private:
    void OnReadable();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace vyr
