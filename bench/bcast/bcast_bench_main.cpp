// Timings of BCASTDLL.DLL with real receivers (vyr-modulo processes):
//   NumMsgReceivers (the status bar asks twice a second) with 0, 1 and 8 receivers,
//   a broadcast taken by 1 receiver, and broadcasts to 8 receivers (one takes it,
//   or none does and every answer is awaited).
// Medians in microseconds, beside a peer measured in the same run: one bare Unix
// socket round trip (connect, 12 bytes out, 1 byte back) to a thread of this program.
// Goals: NumMsgReceivers under 100 us, a broadcast to 8 receivers under 5 ms.
//   bench_bcast [--smoke]     --smoke: few rounds, for CI; exits non-zero only when
//                             the library answers wrongly.
#include "bcast/bcast_receiver.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern "C" {
// C linkage makes these calls bind to the library's unmangled exported symbols.
std::int32_t BroadcastToAll(std::uint16_t msg, std::uint16_t wParam, std::int32_t lParam);
std::int32_t NumMsgReceivers();
}
// Children get this environment, so they inherit the VYR_RUNTIME_DIR that main sets.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// The BRUNDELA receiver is expected to take Brundela. None of the eight spawned receivers is
// expected to take Furniva.
constexpr std::uint16_t Brundela = 1;
constexpr std::uint16_t Furniva = 5;
constexpr double NumReceiversGoalUs = 100.0;
constexpr double Broadcast8GoalUs = 5000.0;

int failures = 0;

// nth_element puts the middle sample at index size/2, the upper median for even counts: samples 3,
// 9, 1, 5 give 5. rounds must be at least 1.
double MedianUs(int rounds, const std::function<void()> &body)
{
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        body();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(us.begin(), us.begin() + static_cast<long>(us.size() / 2), us.end());
    return us[us.size() / 2];
}

// The exit status depends only on these failures; a missed timing goal never fails the run.
void Expect(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "bench_bcast: wrong answer: %s\n", what);
        ++failures;
    }
}

// The fallback name has no slash. posix_spawn does not search PATH, so that name is taken relative
// to the working directory.
std::string ModuloPath(const char *argv0)
{
    std::string self(argv0);
    const std::size_t slash = self.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : self.substr(0, slash);
    for (const std::string &candidate : {dir + "/vyr-modulo", dir + "/../bin/vyr-modulo"}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "vyr-modulo";
}

pid_t Spawn(const std::string &path, const char *module)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The children's action lines and "listening" messages go to /dev/null, away from the result
    // table.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char *args[] = {const_cast<char *>(path.c_str()), const_cast<char *>(module), nullptr};
    pid_t pid = -1;
    // A failed spawn yields -1, and main skips such a child when stopping the others.
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The spawned process registers on its own schedule, so this polls every 5 ms for up to 10 s until
// the count matches.
bool WaitForReceivers(int count)
{
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
        if (NumMsgReceivers() == count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The peer: a thread answering one byte to each connection on a Unix socket.
class EchoPeer {
public:
    // The thread reads exactly 12 bytes with MSG_WAITALL and answers the byte 2 without looking at
    // the frame.
    explicit EchoPeer(const std::string &path) : path_(path)
    {
        listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
        ::bind(listen_, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(listen_, 16);
        thread_ = std::thread([this] {
            for (;;) {
                const int c = ::accept(listen_, nullptr, nullptr);
                if (c < 0)
                    return;
                char buf[12];
                if (::recv(c, buf, sizeof buf, MSG_WAITALL) == sizeof buf) {
                    const char answer = 2;
                    ::send(c, &answer, 1, MSG_NOSIGNAL);
                }
                ::close(c);
            }
        });
    }
    // The listening descriptor is closed only after join, so its number cannot be reused while the
    // thread still calls accept on it.
    ~EchoPeer()
    {
        // Wakes the accept() of the thread: it then fails and the thread ends.
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
        ::close(listen_);
        ::unlink(path_.c_str());
    }
    // Each round opens a fresh connection, as each broadcast does. Errors are not checked, so a
    // failed round still counts only as time.
    void RoundTrip() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path_.c_str());
        char frame[12] = {'V'};
        char answer = 0;
        if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
            && ::send(fd, frame, sizeof frame, MSG_NOSIGNAL) == sizeof frame)
            [[maybe_unused]] const ssize_t n = ::recv(fd, &answer, 1, 0);
        ::close(fd);
    }

private:
    std::string path_;
    int listen_ = -1;
    std::thread thread_;
};

} // namespace

int main(int argc, char **argv)
{
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int countRounds = smoke ? 50 : 5000;
    const int broadcastRounds = smoke ? 10 : 500;

    // A runtime directory of the benchmark's own: nobody else's receivers count.
    char parent[] = "/tmp/vyrbench-XXXXXX";
    // mkdtemp makes the parent with mode 0700. "rt" does not exist yet, so RuntimeDir creates it
    // with the mode it requires.
    if (!::mkdtemp(parent)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string runtime = std::string(parent) + "/rt";
    // This is set before the first library call and before any spawn, so this process and every
    // child use the same directory.
    setenv("VYR_RUNTIME_DIR", runtime.c_str(), 1);
    // Registered numbers are at most 0xFFFF, so the narrowing keeps the value.
    const std::uint16_t message = static_cast<std::uint16_t>(BcastRegisterMessage("ZivuDavedovuze"));
    Expect(message != 0, "message registered");

    double peerUs = 0;
    {
        // The peer is destroyed before any receiver is timed, so its thread does not run during
        // the library measurements.
        const EchoPeer peer(std::string(parent) + "/peer.sock");
        peerUs = MedianUs(broadcastRounds * 4, [&] { peer.RoundTrip(); });
    }

    const double count0 = MedianUs(countRounds, [] { NumMsgReceivers(); });
    // With no receiver the broadcast is expected to answer 3.
    Expect(BroadcastToAll(message, Brundela, 1) == 3, "no receiver: 3");

    const std::string modulo = ModuloPath(argv[0]);
    std::vector<pid_t> children;
    children.push_back(Spawn(modulo, "BRUNDELA"));
    Expect(WaitForReceivers(1), "one receiver registered");
    const double count1 = MedianUs(countRounds, [] { NumMsgReceivers(); });
    int wrong = 0;
    // The sum counts the rounds whose answer was not 2 (taken).
    const double to1 = MedianUs(broadcastRounds, [&] { wrong += BroadcastToAll(message, Brundela, 7) != 2; });
    Expect(wrong == 0, "1 receiver takes it: 2");

    // These seven, with BRUNDELA, make the eight receivers.
    for (const char *module : {"CASTIVO", "DUMERA", "ESPALTO", "GARDELO", "HOLMIRA", "IRMANTO", "PRINCIPAL"})
        children.push_back(Spawn(modulo, module));
    Expect(WaitForReceivers(8), "eight receivers registered");
    const double count8 = MedianUs(countRounds, [] { NumMsgReceivers(); });
    wrong = 0;
    const double to8Taken = MedianUs(broadcastRounds, [&] { wrong += BroadcastToAll(message, Brundela, 7) != 2; });
    Expect(wrong == 0, "8 receivers, one takes it: 2");
    wrong = 0;
    // No receiver takes Furniva, so every answer is awaited and 0 is expected.
    const double to8None = MedianUs(broadcastRounds, [&] { wrong += BroadcastToAll(message, Furniva, 7) != 0; });
    Expect(wrong == 0, "8 receivers, none takes it: 0");

    // SIGTERM ends vyr-modulo through its sigwait path, which unregisters it. After waitpid, no
    // receiver should remain.
    for (pid_t pid : children) {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    Expect(NumMsgReceivers() == 0, "all receivers gone");
    // This removes the whole temporary tree, runtime directory and peer socket included.
    std::system((std::string("rm -rf '") + parent + "'").c_str());

    // A goal of 0 leaves the goal column out. Every line shows its ratio to the peer's round trip.
    auto line = [&](const char *what, double us, double goal) {
        std::printf("%-44s %9.1f us  %7.1f x peer", what, us, us / peerUs);
        if (goal > 0)
            std::printf("  goal < %.0f us: %s", goal, us < goal ? "met" : "MISSED");
        std::printf("\n");
    };
    std::printf("bench_bcast%s: medians over %d / %d rounds\n", smoke ? " (smoke)" : "", countRounds, broadcastRounds);
    line("peer: bare Unix socket round trip", peerUs, 0);
    line("NumMsgReceivers, 0 receivers", count0, NumReceiversGoalUs);
    line("NumMsgReceivers, 1 receiver", count1, NumReceiversGoalUs);
    line("NumMsgReceivers, 8 receivers", count8, NumReceiversGoalUs);
    line("BroadcastToAll, 1 receiver takes it", to1, 0);
    line("BroadcastToAll, 8 receivers, one takes it", to8Taken, Broadcast8GoalUs);
    line("BroadcastToAll, 8 receivers, none takes it", to8None, Broadcast8GoalUs);
    return failures == 0 ? 0 : 1;
}
