#include "bcast/runtime_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyr::bcast {

namespace {

constexpr mode_t DirMode = 0700;

std::string EnvOrEmpty(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Opens the directory without following a symbolic link in its last component
// and accepts it only when this user owns it and nobody else has any access.
int OpenVerified(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 07777) != DirMode) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::string RuntimeDirPath()
{
    std::string path = EnvOrEmpty("VYR_RUNTIME_DIR");
    if (!path.empty())
        return path;
    path = EnvOrEmpty("XDG_RUNTIME_DIR");
    if (!path.empty())
        return path + "/vyr-bcast";
    return "/tmp/vyr-bcast-" + std::to_string(::geteuid());
}

RuntimeDir::RuntimeDir() : RuntimeDir(RuntimeDirPath()) {}

RuntimeDir::RuntimeDir(const std::string &path) : path_(path)
{
    if (path_.empty())
        return;
    if (::mkdir(path_.c_str(), DirMode) == 0) {
        // The umask may have taken bits away; a directory we just made is ours to set.
        ::chmod(path_.c_str(), DirMode);
    } else if (errno != EEXIST) {
        return;
    }
    fd_ = OpenVerified(path_);
}

RuntimeDir::~RuntimeDir()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<sockaddr_un> RuntimeDir::socketAddress(const std::string &name) const
{
    if (fd_ < 0)
        return std::nullopt;
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    constexpr std::size_t Capacity = sizeof addr.sun_path;
    std::string path = path_ + "/" + name;
    if (path.size() >= Capacity)
        path = "/proc/self/fd/" + std::to_string(fd_) + "/" + name;
    if (path.size() >= Capacity)
        return std::nullopt;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return addr;
}

bool WriteAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace vyr::bcast
