// The receiver side: a thread per receiver that accepts the senders' connections,
// reads each request, calls the handler and writes its answer back.
#include "bcast/bcast_receiver.h"

#include "bcast/protocol.h"
#include "bcast/receiver_registry.h"
#include "bcast/runtime_dir.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#define BCAST_EXPORT extern "C" __attribute__((visibility("default")))

// Owned by the caller from registration until BcastUnregisterReceiver, or by its own thread when
// it is unregistered from inside the handler.
struct BcastReceiver {
    std::unique_ptr<vyr::bcast::RuntimeDir> dir;
    vyr::bcast::RegisteredEntries entries;
    BcastHandler handler = nullptr;
    void *context = nullptr;
    // A pipe whose read end the thread polls: one byte written to the write end wakes a poll that
    // has no timeout.
    int wake[2] = {-1, -1};
    std::thread thread;
    // Checked at each turn of the loop. It stops a thread that is not blocked in poll, such as one
    // running the handler.
    std::atomic<bool> stop{false};
    // Set when the receiver is unregistered from inside its own handler: the
    // thread then removes the receiver itself once the handler has returned.
    std::atomic<bool> removeOnExit{false};
};

namespace {

using namespace vyr::bcast;

// Reads the whole request, waiting at most RequestWaitMs for a slow sender.
bool ReadRequest(int fd, std::uint8_t *frame)
{
    std::size_t got = 0;
    while (got < RequestSize) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, RequestWaitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::recv(fd, frame + got, RequestSize - got, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

void Serve(BcastReceiver *receiver, int fd)
{
    std::uint8_t frame[RequestSize];
    if (!ReadRequest(fd, frame))
        return;
    const std::optional<Request> request = DecodeRequest(frame);
    if (!request)
        return;
    // Called on the receiver's own thread, one connection after another, so a single receiver's
    // handler never runs twice at once.
    const std::int32_t answer = receiver->handler(receiver->context, request->message, request->wParam, request->lParam);
    // BCAST_ANSWER_NONE and any other value send no byte. The sender then sees the connection
    // close with nothing read and counts it as no answer.
    if (answer == BCAST_ANSWER_TAKEN || answer == BCAST_ANSWER_BUSY) {
        const auto byte = static_cast<std::uint8_t>(answer);
        // The sender may have stopped waiting: a broken connection is no error.
        ::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
}

void Release(BcastReceiver *receiver)
{
    UnregisterEntries(*receiver->dir, receiver->entries);
    for (int &fd : receiver->wake) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    delete receiver;
}

void Run(BcastReceiver *receiver)
{
    pollfd fds[2] = {{receiver->entries.listenFd, POLLIN, 0}, {receiver->wake[0], POLLIN, 0}};
    while (!receiver->stop.load()) {
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Any event on the wake pipe ends the loop, whether it is the byte written by
        // BcastUnregisterReceiver or an error.
        if (fds[1].revents != 0)
            break;
        if (fds[0].revents & POLLIN) {
            // Non-blocking, so a sender that connected and then vanished does not hold up the
            // thread; ReadRequest waits at most RequestWaitMs for the bytes.
            const int fd = ::accept4(receiver->entries.listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                Serve(receiver, fd);
                ::close(fd);
            }
        }
    }
    if (receiver->removeOnExit.load()) {
        // The thread object lives inside the receiver, and destroying a joinable std::thread
        // terminates the process, so it is detached before the receiver is deleted.
        receiver->thread.detach();
        Release(receiver);
    }
}

bool StartThread(BcastReceiver *receiver)
{
    // The thread inherits the mask: with every signal blocked there, the host's
    // signals keep going to the host's own threads.
    sigset_t all, previous;
    sigfillset(&all);
    // All signals are blocked only while the thread is created, so the new thread inherits a full
    // mask; the caller's own mask comes back right after.
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    bool started = true;
    try {
        receiver->thread = std::thread(Run, receiver);
    } catch (...) {
        started = false;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return started;
}

} // namespace

BCAST_EXPORT BcastReceiver *BcastRegisterReceiver(const char *className, BcastHandler handler, void *context)
{
    // The limit matches the 255-byte bound that the info file format assumes for a class name.
    if (!className || !handler || std::strlen(className) > 255)
        return nullptr;
    auto receiver = std::make_unique<BcastReceiver>();
    receiver->dir = std::make_unique<RuntimeDir>();
    receiver->handler = handler;
    receiver->context = context;
    // The short-circuit skips making the pipe when the directory is unusable. On either failure
    // the unique_ptr frees the receiver, and there is nothing else to release yet.
    if (!receiver->dir->valid() || ::pipe2(receiver->wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    std::optional<RegisteredEntries> entries = RegisterEntries(*receiver->dir, className);
    // The pipe is the only resource so far; the unique_ptr still frees the receiver itself.
    if (!entries) {
        ::close(receiver->wake[0]);
        ::close(receiver->wake[1]);
        return nullptr;
    }
    receiver->entries = *entries;
    if (!StartThread(receiver.get())) {
        // No thread was made, so Release can delete at once: it removes the entries, closes the
        // pipe and frees the receiver.
        Release(receiver.release());
        return nullptr;
    }
    return receiver.release();
}

BCAST_EXPORT int32_t BcastReceiverNumber(const BcastReceiver *receiver)
{
    return receiver ? receiver->entries.number : 0;
}

BCAST_EXPORT void BcastUnregisterReceiver(BcastReceiver *receiver)
{
    if (!receiver)
        return;
    receiver->stop.store(true);
    // A thread cannot join itself, so from inside the handler the thread is only marked and
    // removes the receiver itself after the handler returns.
    if (std::this_thread::get_id() == receiver->thread.get_id()) {
        receiver->removeOnExit.store(true);
        return;
    }
    const char byte = 0;
    // Wakes the thread out of poll. If the write fails, the stop flag still ends the loop once the
    // next connection is served.
    [[maybe_unused]] const ssize_t n = ::write(receiver->wake[1], &byte, 1);
    receiver->thread.join();
    Release(receiver);
}
