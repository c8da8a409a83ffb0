#include "app/termination_signals.h"

#include "app/termination_sequence.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <thread>

#include <sys/eventfd.h>
#include <unistd.h>

namespace vyr {
namespace {

// Ending on a signal is an orderly end like Sair's.
constexpr int OrderlyExitCode = 0;

sigset_t TerminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

// Lives until the process ends (never destroyed: the watchdog may still be
// waiting on it while static destructors run).
struct Watchdog {
    explicit Watchdog(std::function<void()> cancelRequests)
        : wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          sequence({.wakeLoop = [this] { Wake(); },
                    .cancelRequests = std::move(cancelRequests),
                    .leave = [] { _exit(OrderlyExitCode); }})
    {
    }

    void Wake() const
    {
        const std::uint64_t one = 1;
        if (wakeFd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(wakeFd, &one, sizeof one);
        }
    }

    void Watch()
    {
        const sigset_t set = TerminationSet();
        int signal = 0;
        while (sigwait(&set, &signal) != 0) {
        }
        requested = true;
        sequence.Run();
    }

    const int wakeFd;
    std::atomic<bool> requested{false};
    TTerminationSequence sequence;
};

Watchdog *g_watchdog = nullptr;

} // namespace

void TTerminationSignals::Start(std::function<void()> cancelRequests)
{
    const sigset_t set = TerminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    if (g_watchdog)
        return;
    g_watchdog = new Watchdog(std::move(cancelRequests));
    std::thread([] { g_watchdog->Watch(); }).detach();
}

TTerminationSignals::TTerminationSignals(QObject *parent) : QObject(parent)
{
    if (!g_watchdog || g_watchdog->wakeFd < 0)
        return;
    m_notifier = new QSocketNotifier(g_watchdog->wakeFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TTerminationSignals::OnWoken);
}

bool TTerminationSignals::Requested()
{
    return g_watchdog && g_watchdog->requested;
}

void TTerminationSignals::Finished()
{
    if (g_watchdog)
        g_watchdog->sequence.Finished();
}

void TTerminationSignals::OnWoken()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = ::read(g_watchdog->wakeFd, &count, sizeof count);
    if (!Requested())
        return;
    emit requested();
    // Every running loop ends, a modal box's too, and a loop started after this
    // returns at once. exit(), not quit(): quit() first asks every window to close
    // and gives up when one refuses. Both act only inside exec(), which is why main
    // makes the window from within the loop: the boxes shown while it is made end too.
    QCoreApplication::exit(OrderlyExitCode);
    g_watchdog->sequence.Answered();
}

} // namespace vyr
