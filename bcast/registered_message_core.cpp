/*
 * Gives each message name a fixed number in the registered range through one table file per user.
 * RegisterMessageNameIn checks the name, opens the verified runtime directory and the table file,
 * and uses the file only when this user owns it. It then holds an exclusive flock while
 * LookUpOrAdd scans the table. LookUpOrAdd returns the number of the matching line, or appends a
 * line with a new number. The lock ends with the FileLock's scope, before the descriptor is
 * closed.
 */
#include "bcast/registered_message_core.h"

#include "bcast/runtime_dir.h"
#include "platform/bounded_file.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace vyr::bcast {

namespace {

// One line per name: the number in 4 hex digits, a blank, and the name's UTF-16
// units in 4 hex digits each. Hex keeps any name (line breaks included) on one line.
constexpr const char *TableFile = "messages";
// A full table: every number once, with a name of the longest length.
constexpr std::size_t TableLineMaxBytes = 4 + 1 + 4 * MaxMessageNameLength + 1;
// 0x4000 numbers times 1026 bytes per line is 16809984 bytes: the most ReadAtMost is allowed to
// read.
constexpr std::size_t TableMaxBytes =
    (LastRegisteredMessage - FirstRegisteredMessage + 1) * TableLineMaxBytes;

// Only ASCII a-z is folded, so u"Abc" and u"aBC" encode alike, while other letters keep their
// case.
char16_t FoldAZ(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// Each UTF-16 unit becomes four uppercase hex digits: u"ab" folds to "AB" and gives "00410042".
// buf holds the four digits and the NUL, and a char16_t never needs more than four.
std::string EncodeName(const std::u16string &name)
{
    std::string out;
    out.reserve(name.size() * 4);
    char buf[5];
    for (char16_t c : name) {
        std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(FoldAZ(c)));
        out += buf;
    }
    return out;
}

// Only uppercase digits are accepted, as %04X writes them. A line with lowercase digits reads as
// malformed and is skipped.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The number of one 4-digit hex group, or -1.
long Hex4(std::string_view s)
{
    if (s.size() != 4)
        return -1;
    long v = 0;
    for (char c : s) {
        const int d = HexDigit(c);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

class FileLock {
public:
    explicit FileLock(int fd) : fd_(fd), locked_(::flock(fd, LOCK_EX) == 0) {}
    ~FileLock()
    {
        if (locked_)
            ::flock(fd_, LOCK_UN);
    }
    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_;
};

// A malformed line, or one with a number below the range, is skipped but still counts toward
// validEnd. A new number is always one past the highest seen, so gaps are never reused. Example:
// the table "C000 0041\nC001 0042\n" and encoded "0043" give highest 0xC001, so "C002 0043\n" is
// written at offset 20.
std::uint32_t LookUpOrAdd(int fd, const std::string &encoded)
{
    const std::optional<std::string> read = ReadAtMost(fd, TableMaxBytes);
    if (!read)
        return 0;
    const std::string &table = *read;
    long highest = -1;
    std::size_t validEnd = 0; // end of the last complete line
    std::size_t pos = 0;
    while (pos < table.size()) {
        const std::size_t eol = table.find('\n', pos);
        if (eol == std::string::npos)
            break; // an unfinished line (a writer that died): ignored and overwritten
        const std::string_view line(table.data() + pos, eol - pos);
        validEnd = eol + 1;
        pos = eol + 1;
        if (line.size() < 5 || line[4] != ' ')
            continue;
        const long id = Hex4(line.substr(0, 4));
        if (id < static_cast<long>(FirstRegisteredMessage))
            continue;
        if (line.substr(5) == encoded)
            return static_cast<std::uint32_t>(id);
        if (id > highest)
            highest = id;
    }
    const long next = highest < 0 ? static_cast<long>(FirstRegisteredMessage) : highest + 1;
    if (next > static_cast<long>(LastRegisteredMessage))
        return 0; // the table is full
    // next is at most 0xFFFF, so four digits, the blank and the NUL fill the six bytes exactly.
    char idText[6];
    std::snprintf(idText, sizeof idText, "%04lX ", next);
    // Truncating at validEnd drops a partial line, and the seek makes the write start there rather
    // than where reading left the offset.
    if (::ftruncate(fd, static_cast<off_t>(validEnd)) != 0
        || ::lseek(fd, static_cast<off_t>(validEnd), SEEK_SET) < 0
        || !WriteAll(fd, std::string(idText) + encoded + "\n"))
        return 0;
    return static_cast<std::uint32_t>(next);
}

} // namespace

std::uint32_t RegisterMessageNameIn(const std::string &runtimeDir, const std::u16string &name)
{
    if (name.empty() || name.size() > MaxMessageNameLength
        || name.find(u'\0') != std::u16string::npos)
        return 0;
    const RuntimeDir dir(runtimeDir);
    if (!dir.valid())
        return 0;
    const int fd = OpenRegularFile(dir.fd(), TableFile, O_RDWR | O_CREAT, Links::Refuse);
    if (fd < 0)
        return 0;
    std::uint32_t id = 0;
    struct stat st {};
    // A table owned by another user, or a failed lock, leaves id at 0.
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()) {
        const FileLock lock(fd);
        if (lock.locked())
            id = LookUpOrAdd(fd, EncodeName(name));
    }
    ::close(fd);
    return id;
}

std::uint32_t RegisterMessageName(const std::u16string &name)
{
    return RegisterMessageNameIn(RuntimeDirPath(), name);
}

} // namespace vyr::bcast
