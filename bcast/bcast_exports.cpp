// The eight entries of BCASTDLL.DLL, with C linkage. Every call opens and checks
// the runtime directory afresh, so a directory removed or replaced meanwhile is
// noticed, and no state is kept between calls.
#include "bcast/bcast_receiver.h"

#include "bcast/delivery.h"
#include "bcast/protocol.h"
#include "bcast/receiver_registry.h"
#include "bcast/registered_message_core.h"
#include "bcast/runtime_dir.h"

#include <cstdint>
#include <string>
#include <vector>

// extern "C" keeps the entry names unmangled, and default visibility exports them from the shared
// library whatever visibility the build uses by default.
#define BCAST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace vyr::bcast;

// A class name as the callers pass it: a length byte and that many bytes.
std::string ClassOf(const std::uint8_t *shortString)
{
    // The length byte gives 0 to 255 characters and no terminator is needed; the callers have
    // already rejected a null pointer.
    return std::string(reinterpret_cast<const char *>(shortString + 1), shortString[0]);
}

// Keeps the ascending order that LivingReceivers gives.
std::vector<std::int32_t> Numbers(const std::vector<ReceiverEntry> &entries)
{
    std::vector<std::int32_t> numbers;
    numbers.reserve(entries.size());
    for (const ReceiverEntry &e : entries)
        numbers.push_back(e.number);
    return numbers;
}

// UTF-8 to UTF-16; false on a malformed sequence.
bool Utf8ToUtf16(const char *text, std::u16string &out)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    while (*s) {
        char32_t c = 0;
        int extra = 0;
        // The lead byte fixes how many continuation bytes follow and which low bits it
        // contributes: 0xxxxxxx needs none, 110xxxxx one, 1110xxxx two, 11110xxx three. Any other
        // lead byte, including a stray continuation byte, is malformed.
        if (*s < 0x80) {
            c = *s;
        } else if ((*s & 0xE0) == 0xC0) {
            c = *s & 0x1F;
            extra = 1;
        } else if ((*s & 0xF0) == 0xE0) {
            c = *s & 0x0F;
            extra = 2;
        } else if ((*s & 0xF8) == 0xF0) {
            c = *s & 0x07;
            extra = 3;
        } else {
            return false;
        }
        ++s;
        for (int i = 0; i < extra; ++i, ++s) {
            // A terminating NUL fails this mask test too, so a sequence cut short by the end of
            // the text is rejected without reading past it.
            if ((*s & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (*s & 0x3F);
        }
        // Rejects overlong forms, such as C0 80 decoding to 0 where one byte suffices. It also
        // rejects values past U+10FFFF and the surrogate range, which UTF-16 cannot carry as
        // single units.
        static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < Smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        // Splits the value into a surrogate pair. For U+1F600, 0xF600 remains after the
        // subtraction, giving 0xD800 + 0x3D = 0xD83D and then 0xDC00 + 0x200 = 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return true;
}

} // namespace

BCAST_EXPORT std::uint8_t BcastDLLValid()
{
    const RuntimeDir dir;
    return dir.valid() ? 1 : 0;
}

BCAST_EXPORT std::int32_t BroadcastToClass(const std::uint8_t *name, std::uint16_t msg, std::uint16_t wParam, std::int32_t lParam)
{
    const RuntimeDir dir;
    if (!dir.valid() || !name)
        return StatusUnusable;
    const std::string wanted = ClassOf(name);
    std::vector<std::int32_t> numbers;
    // Class names are read only here and in NumClassMsgReceivers; the entries without a class
    // filter pass false and skip the class copy.
    for (const ReceiverEntry &e : LivingReceivers(dir, true)) {
        if (SameClass(e.className, wanted))
            numbers.push_back(e.number);
    }
    return Deliver(dir, numbers, {msg, wParam, lParam});
}

BCAST_EXPORT std::int32_t BroadcastToAll(std::uint16_t msg, std::uint16_t wParam, std::int32_t lParam)
{
    const RuntimeDir dir;
    if (!dir.valid())
        return StatusUnusable;
    // With no living receiver the list is empty and Deliver returns StatusNoReceiver.
    return Deliver(dir, Numbers(LivingReceivers(dir, false)), {msg, wParam, lParam});
}

BCAST_EXPORT std::int32_t BroadcastToOne(std::uint16_t msg, std::int32_t rcv, std::uint16_t wParam, std::int32_t lParam)
{
    const RuntimeDir dir;
    if (!dir.valid())
        return StatusUnusable;
    std::vector<std::int32_t> numbers;
    // A number that is not living leaves the list empty, so the result is StatusNoReceiver rather
    // than no answer.
    if (ReceiverLives(dir, rcv))
        numbers.push_back(rcv);
    return Deliver(dir, numbers, {msg, wParam, lParam});
}

BCAST_EXPORT std::int32_t NumClassMsgReceivers(const std::uint8_t *name)
{
    const RuntimeDir dir;
    if (!dir.valid() || !name)
        return StatusUnusable;
    const std::string wanted = ClassOf(name);
    std::int32_t count = 0;
    for (const ReceiverEntry &e : LivingReceivers(dir, true))
        count += SameClass(e.className, wanted) ? 1 : 0;
    return count;
}

BCAST_EXPORT std::int32_t NumMsgReceivers()
{
    const RuntimeDir dir;
    if (!dir.valid())
        return StatusUnusable;
    return static_cast<std::int32_t>(LivingReceivers(dir, false).size());
}

BCAST_EXPORT std::int32_t FirstReceiverAssigned()
{
    const RuntimeDir dir;
    if (!dir.valid())
        return StatusUnusable;
    const std::vector<ReceiverEntry> living = LivingReceivers(dir, false);
    // Returns 0 when no receiver lives, since valid numbers start at 1.
    return living.empty() ? 0 : living.front().number;
}

BCAST_EXPORT std::int32_t NextReceiverAssigned(std::int32_t rcv)
{
    const RuntimeDir dir;
    if (!dir.valid())
        return StatusUnusable;
    // The list is in ascending order, so this gives the smallest living number above rcv, and rcv
    // itself need not be living. With 3, 7 and 12 living, NextReceiverAssigned(3) is 7,
    // NextReceiverAssigned(5) is 7 and NextReceiverAssigned(12) is -1.
    for (const ReceiverEntry &e : LivingReceivers(dir, false)) {
        if (e.number > rcv)
            return e.number;
    }
    return -1;
}

BCAST_EXPORT std::uint32_t BcastRegisterMessage(const char *nameUtf8)
{
    std::u16string name;
    // Both a null name and malformed UTF-8 give 0.
    if (!nameUtf8 || !Utf8ToUtf16(nameUtf8, name))
        return 0;
    return RegisterMessageName(name);
}
