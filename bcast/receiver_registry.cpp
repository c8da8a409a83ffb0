#include "bcast/receiver_registry.h"

#include "platform/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace vyr::bcast {

namespace {

constexpr const char *CounterFile = "bcast.lock";
constexpr const char *InfoSuffix = ".info";
constexpr int ListenBacklog = 16;
// An info file is a process id, a line break and a class name of at most 255 bytes.
constexpr std::size_t InfoMaxBytes = 512;
// The counter is one decimal number below 2^31.
constexpr std::size_t CounterMaxBytes = 15;

std::string InfoName(std::int32_t number)
{
    return std::to_string(number) + InfoSuffix;
}

// "123.info" -> 123; anything else -> 0. Only the name InfoName writes counts:
// "0123.info" would stand for receiver 123's entry a second time.
std::int32_t NumberOfInfoName(const char *name)
{
    const std::size_t len = std::strlen(name);
    const std::size_t suffix = std::strlen(InfoSuffix);
    if (len <= suffix || len - suffix > 10 || std::strcmp(name + len - suffix, InfoSuffix) != 0
        || name[0] == '0')
        return 0;
    long long value = 0;
    for (std::size_t i = 0; i < len - suffix; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        value = value * 10 + (name[i] - '0');
    }
    return (value > 0 && value <= INT32_MAX) ? static_cast<std::int32_t>(value) : 0;
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Removes the entries of a receiver whose lock is free. The counter's lock keeps
// this from crossing a registration; when another process holds it, the entries
// are left for a later pass.
void CleanUpStale(const RuntimeDir &dir, std::int32_t number)
{
    const Fd counter(OpenRegularFile(dir.fd(), CounterFile, O_RDWR | O_CREAT, Links::Refuse));
    if (counter.get() < 0 || ::flock(counter.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    const Fd info(OpenRegularFile(dir.fd(), InfoName(number).c_str(), O_RDONLY, Links::Refuse));
    if (info.get() >= 0 && ::flock(info.get(), LOCK_EX | LOCK_NB) == 0) {
        ::unlinkat(dir.fd(), SocketName(number).c_str(), 0);
        ::unlinkat(dir.fd(), InfoName(number).c_str(), 0);
    }
    ::flock(counter.get(), LOCK_UN);
}

// Opens the info file when its receiver lives; -1 (after cleaning up) when not.
// What is no regular file (a FIFO, a link) is passed over and left alone.
int OpenLivingInfo(const RuntimeDir &dir, std::int32_t number)
{
    Fd info(OpenRegularFile(dir.fd(), InfoName(number).c_str(), O_RDONLY, Links::Refuse));
    if (info.get() < 0)
        return -1;
    if (::flock(info.get(), LOCK_SH | LOCK_NB) == 0) {
        info.reset();
        CleanUpStale(dir, number);
        return -1;
    }
    if (errno != EWOULDBLOCK)
        return -1;
    return info.release();
}

// The class name of an info file; nothing when the file is past its bound.
std::optional<std::string> ReadClass(int infoFd)
{
    const std::optional<std::string> text = ReadAtMost(infoFd, InfoMaxBytes);
    if (!text)
        return std::nullopt;
    const std::size_t eol = text->find('\n');
    return eol == std::string::npos ? std::string() : text->substr(eol + 1);
}

// The class name of receiver `number` when it lives and its info file is within
// its bound; nothing otherwise. Read even to count or to reach one number, so that
// every walk, count and broadcast agrees on who is there.
std::optional<std::string> LivingClass(const RuntimeDir &dir, std::int32_t number)
{
    const Fd info(OpenLivingInfo(dir, number));
    if (info.get() < 0)
        return std::nullopt;
    return ReadClass(info.get());
}

// The next free number from the counter; the caller holds the counter's lock.
std::int32_t NextNumber(const RuntimeDir &dir, int counterFd)
{
    const std::optional<std::string> text = ReadAtMost(counterFd, CounterMaxBytes);
    long long next = text && !text->empty() ? std::atoll(text->c_str()) : 1;
    if (next <= 0 || next > INT32_MAX)
        next = 1;
    // After the counter went round, numbers still in use are passed over.
    for (int tries = 0; tries < 100000; ++tries) {
        const auto candidate = static_cast<std::int32_t>(next);
        next = next >= INT32_MAX ? 1 : next + 1;
        struct stat st {};
        if (::fstatat(dir.fd(), InfoName(candidate).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0
            && ::fstatat(dir.fd(), SocketName(candidate).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const std::string text = std::to_string(next);
            if (::ftruncate(counterFd, 0) != 0 || ::pwrite(counterFd, text.data(), text.size(), 0)
                    != static_cast<ssize_t>(text.size()))
                return 0;
            return candidate;
        }
    }
    return 0;
}

int Listen(const RuntimeDir &dir, std::int32_t number)
{
    const std::optional<sockaddr_un> addr = dir.socketAddress(SocketName(number));
    if (!addr)
        return -1;
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0)
        return -1;
    if (::bind(fd.get(), reinterpret_cast<const sockaddr *>(&*addr), sizeof *addr) != 0)
        return -1;
    if (::listen(fd.get(), ListenBacklog) != 0) {
        ::unlinkat(dir.fd(), SocketName(number).c_str(), 0);
        return -1;
    }
    return fd.release();
}

} // namespace

std::string SocketName(std::int32_t number)
{
    return std::to_string(number) + ".sock";
}

bool SameClass(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

std::vector<ReceiverEntry> LivingReceivers(const RuntimeDir &dir, bool readClass)
{
    std::vector<ReceiverEntry> result;
    if (!dir.valid())
        return result;
    const int listFd = ::dup(dir.fd());
    if (listFd < 0)
        return result;
    DIR *listing = ::fdopendir(listFd);
    if (!listing) {
        ::close(listFd);
        return result;
    }
    ::rewinddir(listing);
    std::vector<std::int32_t> numbers;
    while (const dirent *entry = ::readdir(listing)) {
        if (const std::int32_t number = NumberOfInfoName(entry->d_name))
            numbers.push_back(number);
    }
    ::closedir(listing);
    std::sort(numbers.begin(), numbers.end());
    for (std::int32_t number : numbers) {
        std::optional<std::string> className = LivingClass(dir, number);
        if (!className)
            continue;
        result.push_back({number, readClass ? std::move(*className) : std::string()});
    }
    return result;
}

bool ReceiverLives(const RuntimeDir &dir, std::int32_t number)
{
    if (!dir.valid() || number <= 0)
        return false;
    return LivingClass(dir, number).has_value();
}

std::optional<RegisteredEntries> RegisterEntries(const RuntimeDir &dir, const std::string &className)
{
    if (!dir.valid())
        return std::nullopt;
    const Fd counter(OpenRegularFile(dir.fd(), CounterFile, O_RDWR | O_CREAT, Links::Refuse));
    if (counter.get() < 0 || ::flock(counter.get(), LOCK_EX) != 0)
        return std::nullopt;
    struct Unlock {
        int fd;
        ~Unlock() { ::flock(fd, LOCK_UN); }
    } unlock{counter.get()};

    const std::int32_t number = NextNumber(dir, counter.get());
    if (number <= 0)
        return std::nullopt;
    Fd listenFd(Listen(dir, number));
    if (listenFd.get() < 0)
        return std::nullopt;

    // Written and locked under a temporary name, then renamed: a lister sees the
    // info file only once it is complete and locked.
    const std::string tempName = InfoName(number) + ".new";
    ::unlinkat(dir.fd(), tempName.c_str(), 0);
    Fd info(::openat(dir.fd(), tempName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    const bool ready = info.get() >= 0 && ::flock(info.get(), LOCK_EX | LOCK_NB) == 0
        && WriteAll(info.get(), std::to_string(::getpid()) + "\n" + className)
        && ::renameat(dir.fd(), tempName.c_str(), dir.fd(), InfoName(number).c_str()) == 0;
    if (!ready) {
        ::unlinkat(dir.fd(), tempName.c_str(), 0);
        ::unlinkat(dir.fd(), SocketName(number).c_str(), 0);
        return std::nullopt;
    }
    return RegisteredEntries{number, listenFd.release(), info.release()};
}

void UnregisterEntries(const RuntimeDir &dir, RegisteredEntries &entries)
{
    if (entries.number > 0 && dir.valid()) {
        ::unlinkat(dir.fd(), InfoName(entries.number).c_str(), 0);
        ::unlinkat(dir.fd(), SocketName(entries.number).c_str(), 0);
    }
    if (entries.listenFd >= 0)
        ::close(entries.listenFd);
    if (entries.infoFd >= 0)
        ::close(entries.infoFd);
    entries = {};
}

} // namespace vyr::bcast
