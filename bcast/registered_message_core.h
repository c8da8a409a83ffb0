#pragma once
// Registered messages: one table per user, shared by every process of that user,
// that gives each message name a number from 0xC000 to 0xFFFF. Names are compared
// without regard to the case of the letters a-z / A-Z; the first registration of a
// name picks its number and every later one, in any process, gets the same.
// The table is the file "messages" in the runtime directory, read and extended
// under an exclusive flock, so concurrent registrations agree.
#include <cstdint>
#include <string>

namespace vyr::bcast {

inline constexpr std::uint32_t FirstRegisteredMessage = 0xC000;
inline constexpr std::uint32_t LastRegisteredMessage = 0xFFFF;
// Longest name accepted, in UTF-16 units.
inline constexpr std::size_t MaxMessageNameLength = 255;

// The message's number, or 0 when the name is empty, too long, holds a NUL, the
// table is full or cannot be used.
std::uint32_t RegisterMessageName(const std::u16string &name);

// The same in a given runtime directory (tests).
std::uint32_t RegisterMessageNameIn(const std::string &runtimeDir, const std::u16string &name);

} // namespace vyr::bcast
