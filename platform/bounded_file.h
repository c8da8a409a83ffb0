#pragma once
// Reading a file that another process may have put in our way (vyr.ini, the
// entries of the broadcast runtime directory): the open never blocks on a FIFO
// or a device, the descriptor is not inherited, a symbolic link is refused where
// none is meant, only a regular file is used, and no more than a stated number
// of bytes is read, so a link to /dev/zero or a huge file costs nothing.
// Plain C++ and POSIX: the broadcast library, which knows nothing of Qt, uses it too.
#include <cstddef>
#include <optional>
#include <string>

namespace vyr {

enum class Links { Follow, Refuse };

// Opens `name` (relative to dirFd; AT_FDCWD for a plain path) with `access`
// (O_RDONLY, or O_RDWR | O_CREAT to make it with mode 0600). -1 when it cannot
// be opened or is not a regular file.
int OpenRegularFile(int dirFd, const char *name, int access, Links links);

// The bytes of an open file from its start; nothing when it holds more than
// maxBytes or cannot be read.
std::optional<std::string> ReadAtMost(int fd, std::size_t maxBytes);

// OpenRegularFile read-only, then ReadAtMost.
std::optional<std::string> ReadRegularFile(int dirFd, const char *name, std::size_t maxBytes, Links links);

} // namespace vyr
