#pragma once
// SIGTERM and SIGINT end the program in order: the signal handler only writes a
// byte into a pipe; a socket notifier on the pipe's other end, on the UI thread,
// asks the event loop to quit. Needed since the Firebird client library installs
// handlers of its own once loaded, after which the default action no longer ends
// the process.
#include <QObject>

class QSocketNotifier;

namespace vyr {

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TTerminationSignals(QObject *parent = nullptr);
    ~TTerminationSignals() override;

    // A signal arrived (also before the event loop ran: exec() would then not end).
    static bool Requested();

signals:
    void requested();

private:
    void OnReadable();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace vyr
