// Broadcast libraries built for the messenger's tests, all named BCASTDLL.DLL in
// folders of their own:
//   valid    all eight entries, BcastDLLValid true, answers scripted by the test
//   invalid  all eight entries, BcastDLLValid false
//   lacking  NextReceiverAssigned missing
// The receiver walk is read at every call from VYR_FAKE_WALK, e.g. "first=3;3=7;7=-1"
// (a receiver without a line is followed by -1); broadcasts answer VYR_FAKE_STATUS.
// FakeCalls() and FakeLastCall() tell the test what the messenger called.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int calls = 0;
std::string lastCall;

// The value the script gives for `key` ("first" or a receiver number), or `otherwise`.
long Script(const std::string &key, long otherwise)
{
    const char *env = std::getenv("VYR_FAKE_WALK");
    if (!env)
        return otherwise;
    const std::string script = std::string(";") + env + ";";
    const std::string wanted = ";" + key + "=";
    const std::size_t at = script.find(wanted);
    if (at == std::string::npos)
        return otherwise;
    return std::strtol(script.c_str() + at + wanted.size(), nullptr, 10);
}

std::int32_t Status()
{
    const char *env = std::getenv("VYR_FAKE_STATUS");
    return env ? static_cast<std::int32_t>(std::strtol(env, nullptr, 10)) : 2;
}

std::string Name(const std::uint8_t *name)
{
    return std::string(reinterpret_cast<const char *>(name + 1), name[0]);
}

void Record(const std::string &call)
{
    ++calls;
    lastCall = call;
}

} // namespace

FAKE_EXPORT int FakeCalls() { return calls; }
FAKE_EXPORT const char *FakeLastCall() { return lastCall.c_str(); }

FAKE_EXPORT std::uint8_t BcastDLLValid()
{
    Record("BcastDLLValid");
    return FAKE_VALID;
}

FAKE_EXPORT std::int32_t BroadcastToClass(const std::uint8_t *name, std::uint16_t msg, std::uint16_t wParam, std::int32_t lParam)
{
    Record("BroadcastToClass " + Name(name) + " " + std::to_string(msg) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    return Status();
}

FAKE_EXPORT std::int32_t BroadcastToAll(std::uint16_t msg, std::uint16_t wParam, std::int32_t lParam)
{
    Record("BroadcastToAll " + std::to_string(msg) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    return Status();
}

FAKE_EXPORT std::int32_t BroadcastToOne(std::uint16_t msg, std::int32_t rcv, std::uint16_t wParam, std::int32_t lParam)
{
    Record("BroadcastToOne " + std::to_string(msg) + " " + std::to_string(rcv) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    return Status();
}

FAKE_EXPORT std::int32_t NumClassMsgReceivers(const std::uint8_t *name)
{
    Record("NumClassMsgReceivers " + Name(name));
    return static_cast<std::int32_t>(Script("count", 0));
}

FAKE_EXPORT std::int32_t NumMsgReceivers()
{
    Record("NumMsgReceivers");
    return static_cast<std::int32_t>(Script("count", 0));
}

FAKE_EXPORT std::int32_t FirstReceiverAssigned()
{
    Record("FirstReceiverAssigned");
    return static_cast<std::int32_t>(Script("first", 0));
}

#ifndef FAKE_LACKS_NEXT
FAKE_EXPORT std::int32_t NextReceiverAssigned(std::int32_t rcv)
{
    Record("NextReceiverAssigned " + std::to_string(rcv));
    return static_cast<std::int32_t>(Script(std::to_string(rcv), -1));
}
#endif
