/*
 * Decides how the process ends once a termination signal came. Run, on the watchdog thread, waits
 * on a condition variable for the stage that Answered and Finished raise from other threads. When
 * a deadline passes first, it falls back to a time-limited cancel and then the leave hook. The
 * stage only ever moves forward, so late or repeated calls change nothing.
 */
#include "app/termination_sequence.h"

#include <memory>
#include <thread>

namespace vyr {

TTerminationSequence::TTerminationSequence(TTerminationHooks hooks, TTerminationTimes times)
    : m_hooks(std::move(hooks)), m_times(times)
{
}

void TTerminationSequence::Run()
{
    // Both deadlines count from this instant. With the default times, a loop that answers at 250
    // ms but never finishes is cut off at 500 ms, and after the 100 ms cancel limit it leaves by
    // about 600 ms.
    const auto start = std::chrono::steady_clock::now();
    if (m_hooks.wakeLoop)
        m_hooks.wakeLoop();
    if (WaitFor(Stage::Answered, start + m_times.answerGrace)
        && WaitFor(Stage::Finished, start + m_times.cleanEndLimit))
        return;
    CancelWithinLimit();
    if (m_hooks.leave)
        m_hooks.leave();
}

void TTerminationSequence::Answered()
{
    Advance(Stage::Answered);
}

void TTerminationSequence::Finished()
{
    Advance(Stage::Finished);
}

bool TTerminationSequence::WaitFor(Stage stage, std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    // Finished ranks above Answered, so a Finished that arrives without an Answered also satisfies
    // the first wait.
    return m_changed.wait_until(lock, deadline, [&] { return m_stage >= stage; });
}

void TTerminationSequence::Advance(Stage stage)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stage < stage)
            m_stage = stage;
    }
    // Notified after the lock is released, so a woken waiter does not block again at once on the
    // mutex.
    m_changed.notify_all();
}

void TTerminationSequence::CancelWithinLimit()
{
    if (!m_hooks.cancelRequests)
        return;
    // The cancel call itself may block (a connection busy closing against a frozen
    // server): it runs on a thread of its own that is left behind when it overstays.
    struct Done {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
    };
    // The state is shared with the detached thread, so the flag stays alive when this call gives
    // up and the process leaves while cancel still runs.
    auto done = std::make_shared<Done>();
    std::thread([cancel = m_hooks.cancelRequests, done] {
        cancel();
        {
            std::lock_guard lock(done->mutex);
            done->done = true;
        }
        done->cv.notify_all();
    }).detach();
    std::unique_lock lock(done->mutex);
    // Returns after cancelLimit whether or not the cancel finished; the thread is simply left
    // behind.
    done->cv.wait_for(lock, m_times.cancelLimit, [&] { return done->done; });
}

} // namespace vyr
