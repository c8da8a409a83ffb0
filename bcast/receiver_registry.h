#pragma once
// The receivers known in a runtime directory. Receiver N is two entries:
//   N.sock  its listening Unix socket;
//   N.info  its process id and class name, flock()ed by the receiver as long as
//           it lives. A lock that can be taken means the receiver is gone (it
//           crashed or was killed): both entries are then removed.
// Numbers come from a counter in "bcast.lock", increased under an exclusive
// flock of that file, so a number is not given twice while the counter has not
// gone round.
#include "bcast/runtime_dir.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr::bcast {

struct ReceiverEntry {
    std::int32_t number = 0;
    std::string className; // raw WIN1252 bytes
};

// Living receivers, by ascending number; the stale ones met are cleaned up.
// With readClass false the class names are left empty; an info file past its
// bound leaves its receiver out either way.
std::vector<ReceiverEntry> LivingReceivers(const RuntimeDir &dir, bool readClass);

// Whether receiver `number` lives (a stale one is cleaned up).
bool ReceiverLives(const RuntimeDir &dir, std::int32_t number);

// Class names compared with the letters a-z / A-Z folded, every other byte exactly.
bool SameClass(const std::string &a, const std::string &b);

std::string SocketName(std::int32_t number);

// What a registered receiver holds: its number, its listening socket and the
// locked info file. Released by UnregisterEntries.
struct RegisteredEntries {
    std::int32_t number = 0;
    int listenFd = -1;
    int infoFd = -1;
};

// Allocates a number, creates the listening socket and then the locked info
// file (so a receiver is never listed before it can be reached).
std::optional<RegisteredEntries> RegisterEntries(const RuntimeDir &dir, const std::string &className);

// Removes the entries and closes the descriptors.
void UnregisterEntries(const RuntimeDir &dir, RegisteredEntries &entries);

} // namespace vyr::bcast
