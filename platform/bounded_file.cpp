/*
 * Opens a file relative to a directory descriptor without blocking and checks with fstat that the
 * opened object is a regular file. It then reads the file from its start with pread, stopping at a
 * byte bound. ReadRegularFile chains the two and closes the descriptor on every path.
 */
#include "platform/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyr {

namespace {

// Owner read and write only; it applies only when access includes O_CREAT.
constexpr mode_t CreatedFileMode = 0600;
constexpr std::size_t ReadChunk = 64 * 1024;

std::optional<struct stat> StatOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return st;
}

} // namespace

int OpenRegularFile(int dirFd, const char *name, int access, Links links)
{
    // O_NONBLOCK makes opening a FIFO that has no writer return at once, leaving the regular-file
    // test to reject it; O_NOFOLLOW makes the open fail when the last component is a symbolic
    // link.
    int flags = access | O_NONBLOCK | O_CLOEXEC;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::openat(dirFd, name, flags, CreatedFileMode);
    if (fd < 0)
        return -1;
    const std::optional<struct stat> st = StatOf(fd);
    // The test runs on the open descriptor itself, so it holds for the very object that will be
    // read.
    if (!st || !S_ISREG(st->st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadAtMost(int fd, std::size_t maxBytes)
{
    const std::optional<struct stat> st = StatOf(fd);
    // The size fstat reports lets an oversized file be rejected before any buffer is allocated.
    if (!st || st->st_size < 0 || static_cast<std::size_t>(st->st_size) > maxBytes)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(st->st_size), '\0');
    std::size_t done = 0;
    // The file may grow while it is read: one byte more than the bound is asked
    // for, so a file past the bound is told from one that ends exactly there.
    for (;;) {
        if (done == bytes.size())
            bytes.resize(std::min(maxBytes + 1, done + ReadChunk));
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        // An interrupted read is simply retried at the same offset.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
        if (done > maxBytes)
            return std::nullopt;
    }
    bytes.resize(done);
    return bytes;
}

std::optional<std::string> ReadRegularFile(int dirFd, const char *name, std::size_t maxBytes, Links links)
{
    const int fd = OpenRegularFile(dirFd, name, O_RDONLY, links);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes = ReadAtMost(fd, maxBytes);
    ::close(fd);
    return bytes;
}

} // namespace vyr
