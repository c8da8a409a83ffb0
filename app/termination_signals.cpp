#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace vyr {
namespace {

bool g_requested = false;

sigset_t TerminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

} // namespace

void TTerminationSignals::Block()
{
    const sigset_t set = TerminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TTerminationSignals::TTerminationSignals(QObject *parent) : QObject(parent)
{
    Block();   // in case main did not (the UI thread at least)
    const sigset_t set = TerminationSet();
    m_fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TTerminationSignals::OnReadable);
}

TTerminationSignals::~TTerminationSignals()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TTerminationSignals::Requested()
{
    return g_requested;
}

void TTerminationSignals::OnReadable()
{
    signalfd_siginfo info;
    while (::read(m_fd, &info, sizeof info) == ssize_t(sizeof info))
        g_requested = true;
    if (!g_requested)
        return;
    emit requested();
    // Quit every running loop, a modal box's too, and the main loop after it.
    QCoreApplication::quit();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace vyr
