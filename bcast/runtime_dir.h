#pragma once
// The per-user runtime directory of the broadcast library and the registered
// messages: $VYR_RUNTIME_DIR when set, else $XDG_RUNTIME_DIR/vyr-bcast, else
// /tmp/vyr-bcast-<uid>. It is created with mode 0700 when missing and used only
// when it is a real directory (no symbolic link) owned by this user with mode
// 0700, so no other user can send, listen or read the message table.
// Plain C++ and POSIX: suite modules that know nothing of Qt use it too.
#include <optional>
#include <string>
#include <sys/un.h>

namespace vyr::bcast {

// The directory's path as chosen from the environment (nothing checked).
std::string RuntimeDirPath();

// An open, verified runtime directory; closes its descriptor when destroyed.
class RuntimeDir {
public:
    // Opens the directory of RuntimeDirPath(), creating it when missing, and
    // verifies owner and mode. valid() tells whether it may be used.
    RuntimeDir();
    // The same for a given path (tests).
    explicit RuntimeDir(const std::string &path);
    ~RuntimeDir();
    RuntimeDir(const RuntimeDir &) = delete;
    RuntimeDir &operator=(const RuntimeDir &) = delete;

    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string &path() const { return path_; }

    // The Unix socket address of `name` inside the directory (through
    // /proc/self/fd when the plain path is too long); none when no path fits.
    std::optional<sockaddr_un> socketAddress(const std::string &name) const;

private:
    std::string path_;
    int fd_ = -1;
};

// Writes the whole text to fd; false when any write fails.
bool WriteAll(int fd, const std::string &text);

} // namespace vyr::bcast
