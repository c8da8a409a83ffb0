/*
 * Sends one request to many receivers and collects their one-byte answers. Every connect and send
 * happens first, without blocking. One poll loop then waits on all the open sockets until one
 * answers Taken or the deadline passes. Unreachable receivers never enter the wait set, and a
 * receiver that closes without a byte is dropped from it.
 */
#include "bcast/delivery.h"

#include "bcast/receiver_registry.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vyr::bcast {

namespace {

using Clock = std::chrono::steady_clock;

// A connected socket with the request written, or -1. Nothing here blocks: a
// receiver whose queue is full, or whose socket is gone, is simply not reached.
int SendTo(const RuntimeDir &dir, std::int32_t number, const std::uint8_t *frame)
{
    const std::optional<sockaddr_un> addr = dir.socketAddress(SocketName(number));
    if (!addr)
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&*addr), sizeof *addr) != 0
        || ::send(fd, frame, RequestSize, MSG_NOSIGNAL | MSG_DONTWAIT) != static_cast<ssize_t>(RequestSize)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::int32_t Deliver(const RuntimeDir &dir, const std::vector<std::int32_t> &receivers, const Request &request)
{
    if (receivers.empty())
        return StatusNoReceiver;
    // The deadline is taken before any sending, so the time spent connecting counts against the
    // 400 ms.
    const auto deadline = Clock::now() + std::chrono::milliseconds(AnswerWaitMs);

    std::uint8_t frame[RequestSize];
    EncodeRequest(request, frame);
    std::vector<pollfd> waiting;
    waiting.reserve(receivers.size());
    for (std::int32_t number : receivers) {
        const int fd = SendTo(dir, number, frame);
        if (fd >= 0)
            waiting.push_back({fd, POLLIN, 0});
    }

    bool busy = false;
    bool taken = false;
    while (!waiting.empty() && !taken) {
        // The cast truncates, so the +1 on the poll timeout keeps poll from waking just short of
        // the deadline. For example, 3.7 ms left gives 3, and poll waits 4 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        const int ready = ::poll(waiting.data(), waiting.size(), static_cast<int>(left) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        // Any event, including a hang-up, leads to a read. A read that would block leaves the
        // socket in the wait set, while a byte, an end of stream or an error closes and drops it.
        for (std::size_t i = 0; i < waiting.size();) {
            if (waiting[i].revents == 0) {
                ++i;
                continue;
            }
            std::uint8_t answer = 0;
            const ssize_t n = ::recv(waiting[i].fd, &answer, 1, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                ++i;
                continue;
            }
            if (n == 1 && answer == static_cast<std::uint8_t>(Answer::Taken))
                taken = true;
            else if (n == 1 && answer == static_cast<std::uint8_t>(Answer::Busy))
                busy = true;
            ::close(waiting[i].fd);
            // Removing by moving the last entry into this slot keeps i in place, so the moved
            // entry is examined next.
            waiting[i] = waiting.back();
            waiting.pop_back();
        }
    }
    for (const pollfd &p : waiting)
        ::close(p.fd);
    // Taken outranks busy, which outranks silence. Receivers still waiting when Taken arrived are
    // closed above without being read.
    if (taken)
        return StatusTaken;
    return busy ? StatusBusy : StatusNoAnswer;
}

} // namespace vyr::bcast
