#pragma once
// The entries of BCASTDLL.DLL as a caller links them (C linkage, short strings as
// a pointer to their length byte).
#include <cstdint>

extern "C" {
std::uint8_t BcastDLLValid();
std::int32_t BroadcastToClass(const std::uint8_t *name, std::uint16_t msg, std::uint16_t wParam, std::int32_t lParam);
std::int32_t BroadcastToAll(std::uint16_t msg, std::uint16_t wParam, std::int32_t lParam);
std::int32_t BroadcastToOne(std::uint16_t msg, std::int32_t rcv, std::uint16_t wParam, std::int32_t lParam);
std::int32_t NumClassMsgReceivers(const std::uint8_t *name);
std::int32_t NumMsgReceivers();
std::int32_t FirstReceiverAssigned();
std::int32_t NextReceiverAssigned(std::int32_t rcv);
}
