#pragma once
// What travels on a receiver's socket: one request from the sender, at most one
// answer byte back, then both ends close.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vyr::bcast {

inline constexpr std::size_t RequestSize = 12;
inline constexpr std::uint8_t RequestMagic[4] = {'V', 'B', 'C', '1'};

// The answers a receiver sends back (one byte); no byte at all is no answer.
enum class Answer : std::uint8_t { None = 0, Busy = 1, Taken = 2 };

// The broadcast statuses the sender returns.
inline constexpr std::int32_t StatusNoAnswer = 0;
inline constexpr std::int32_t StatusBusy = 1;
inline constexpr std::int32_t StatusTaken = 2;
inline constexpr std::int32_t StatusNoReceiver = 3;
inline constexpr std::int32_t StatusUnusable = -1;

// The longest a broadcast waits for answers, from its start; with the few
// non-blocking calls around it a broadcast stays under 500 ms in all.
inline constexpr int AnswerWaitMs = 400;
// The longest a receiver waits for a connected sender's request.
inline constexpr int RequestWaitMs = 200;

struct Request {
    std::uint16_t message = 0;
    std::uint16_t wParam = 0;
    std::int32_t lParam = 0;
};

// "VBC1", message, wParam and lParam, little-endian.
inline void EncodeRequest(const Request &r, std::uint8_t out[RequestSize])
{
    std::memcpy(out, RequestMagic, 4);
    const auto l = static_cast<std::uint32_t>(r.lParam);
    out[4] = static_cast<std::uint8_t>(r.message & 0xFF);
    out[5] = static_cast<std::uint8_t>(r.message >> 8);
    out[6] = static_cast<std::uint8_t>(r.wParam & 0xFF);
    out[7] = static_cast<std::uint8_t>(r.wParam >> 8);
    for (int i = 0; i < 4; ++i)
        out[8 + i] = static_cast<std::uint8_t>((l >> (8 * i)) & 0xFF);
}

inline std::optional<Request> DecodeRequest(const std::uint8_t in[RequestSize])
{
    if (std::memcmp(in, RequestMagic, 4) != 0)
        return std::nullopt;
    Request r;
    r.message = static_cast<std::uint16_t>(in[4] | (in[5] << 8));
    r.wParam = static_cast<std::uint16_t>(in[6] | (in[7] << 8));
    std::uint32_t l = 0;
    for (int i = 0; i < 4; ++i)
        l |= static_cast<std::uint32_t>(in[8 + i]) << (8 * i);
    r.lParam = static_cast<std::int32_t>(l);
    return r;
}

} // namespace vyr::bcast
