// What the watchdog does once a termination signal came, with hooks that record
// instead of cancelling and leaving: the loop's answer decides between the clean
// path and cancel-then-leave.
#include "app/termination_sequence.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How the event loop reacts when the watchdog wakes it.
enum class Loop { EndsCleanly, AnswersButOverstays, NeverAnswers };

// One scenario: how the loop reacts, whether cancelling blocks, and the hook steps expected in
// order.
struct Case {
    const char *name;
    Loop loop;
    bool cancelBlocks;
    std::vector<std::string> expected;
};

// The blocking cancel hook finishes after Run has returned, so steps may be added from another
// thread; a mutex guards them.
class Log {
public:
    void Add(std::string step)
    {
        std::lock_guard lock(m_mutex);
        m_steps.push_back(std::move(step));
    }
    // Returns a copy, so a step added later by a released cancel does not change what the test
    // compares.
    std::vector<std::string> Steps()
    {
        std::lock_guard lock(m_mutex);
        return m_steps;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_steps;
};

class TerminationSequence : public testing::TestWithParam<Case> {};

TEST_P(TerminationSequence, EndsAsTheLoopAllows)
{
    const Case &c = GetParam();
    // The cancel and leave hooks hold the log and the future by value, so both stay alive if a
    // hook outlives this test body.
    auto log = std::make_shared<Log>();
    // A cancel that blocks is released only after the sequence returned.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    // wakeLoop reaches the sequence through this pointer, which is set only after construction and
    // so must be in place before Run.
    vyr::TTerminationSequence *sequence = nullptr;
    vyr::TTerminationSequence s(
        {.wakeLoop =
             [&] {
                 log->Add("wake");
                 // Answered and Finished play the event loop's reply. NeverAnswers calls neither;
                 // AnswersButOverstays calls only Answered.
                 if (c.loop != Loop::NeverAnswers)
                     sequence->Answered();
                 if (c.loop == Loop::EndsCleanly)
                     sequence->Finished();
             },
         .cancelRequests =
             [log, released, blocks = c.cancelBlocks] {
                 // Waits until set_value, which happens only after Run has returned and the steps
                 // were read.
                 if (blocks)
                     released.wait();
                 log->Add("cancel");
             },
         .leave = [log] { log->Add("leave"); }},
        {.answerGrace = 20ms, .cleanEndLimit = 40ms, .cancelLimit = 20ms});
    sequence = &s;

    s.Run();
    // The steps are read before the release, so a blocked cancel's late "cancel" is not counted;
    // that case expects just "wake" and "leave".
    const std::vector<std::string> steps = log->Steps();
    release->set_value();
    EXPECT_EQ(steps, c.expected);
}

// Each case's name field becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminationSequence,
    testing::Values(Case{"LoopEndsCleanlyNothingIsCancelled", Loop::EndsCleanly, false, {"wake"}},
                    Case{"LoopNeverAnswersCancelThenLeave", Loop::NeverAnswers, false, {"wake", "cancel", "leave"}},
                    Case{"CleanPathOverstaysCancelThenLeave", Loop::AnswersButOverstays, false,
                         {"wake", "cancel", "leave"}},
                    Case{"BlockedCancelDoesNotHoldTheLeaving", Loop::NeverAnswers, true, {"wake", "leave"}}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(TerminationSequenceAfterTheEnd, FinishedBeforeTheSignalLeavesNothingToDo)
{
    Log log;
    vyr::TTerminationSequence s({.wakeLoop = [&] { log.Add("wake"); },
                                 .cancelRequests = [&] { log.Add("cancel"); },
                                 .leave = [&] { log.Add("leave"); }},
                                {.answerGrace = 20ms, .cleanEndLimit = 40ms, .cancelLimit = 20ms});
    // Finished is called before Run, so only the wake is expected: no cancel and no leave.
    s.Finished();
    s.Run();
    EXPECT_EQ(log.Steps(), std::vector<std::string>{"wake"});
}

} // namespace
