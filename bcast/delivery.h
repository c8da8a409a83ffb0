#pragma once
// Sending one request to a set of receivers and gathering their answers.
#include "bcast/protocol.h"
#include "bcast/runtime_dir.h"

#include <cstdint>
#include <vector>

namespace vyr::bcast {

// Sends the request to every receiver at once and waits for answers, never longer
// than AnswerWaitMs from the start: StatusTaken as soon as one takes it, else
// StatusBusy when one answered busy, else StatusNoAnswer; StatusNoReceiver when
// `receivers` is empty. Receivers that cannot be reached count as not answering.
std::int32_t Deliver(const RuntimeDir &dir, const std::vector<std::int32_t> &receivers, const Request &request);

} // namespace vyr::bcast
