#pragma once
// What happens after SIGTERM or SIGINT, on the watchdog's own thread, so that the
// program ends whatever the user-interface thread is doing:
//  1. the event loop is woken and asked to quit (the clean path: the loop ends,
//     the window and its components are freed, main returns 0);
//  2. when the loop has not answered within `answerGrace`, or has answered but the
//     clean path has not ended by `cleanEndLimit` (a detach from a frozen server),
//     the running database request is cancelled through the client library, given
//     at most `cancelLimit`, and the process leaves at once with exit code 0.
// The program writes nothing, so nothing is lost by leaving that way.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace vyr {

struct TTerminationTimes {
    std::chrono::milliseconds answerGrace{300};
    std::chrono::milliseconds cleanEndLimit{500};
    std::chrono::milliseconds cancelLimit{100};
};

struct TTerminationHooks {
    std::function<void()> wakeLoop;         // asks the event loop to quit (any thread)
    std::function<void()> cancelRequests;   // the client library's cancel call
    std::function<void()> leave;            // ends the process: _exit(0)
};

class TTerminationSequence {
public:
    TTerminationSequence(TTerminationHooks hooks, TTerminationTimes times = {});

    // The watchdog's thread, once a signal came: wakes the loop, waits for the clean
    // path, and otherwise cancels and leaves. Returns only when the clean path ended
    // first (or when `leave` returns, which only a test's does).
    void Run();

    // The user-interface thread: the loop got the request and is quitting.
    void Answered();
    // Main: the clean path is complete, the process is about to end by itself.
    void Finished();

private:
    enum class Stage { Waiting, Answered, Finished };

    // Waits until the stage is at least `stage` or the deadline passed; true when reached.
    bool WaitFor(Stage stage, std::chrono::steady_clock::time_point deadline);
    void Advance(Stage stage);
    void CancelWithinLimit();

    TTerminationHooks m_hooks;
    TTerminationTimes m_times;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Stage m_stage = Stage::Waiting;
};

} // namespace vyr
