// The broadcast library's reading of what other processes leave in the runtime
// directory, through its own entries: fuzzed entry names and contents (N.info
// files, locked or stale, and anything else), a fuzzed message table, and a
// fuzzed short string as the class asked for. The counts must agree with what
// was laid out, stale receivers must be cleaned up, and a message name gets one
// number in the registered range, the same in any a-z letter case.
#include "bcast/bcast_receiver.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/bcast_entries.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int MaxEntries = 6;
constexpr std::size_t MaxNameBytes = 24;
constexpr std::size_t MaxContentBytes = 200;
constexpr std::size_t MaxTableBytes = 400;
constexpr std::size_t MaxMessageNameBytes = 64;
constexpr std::uint32_t FirstMessage = 0xC000;
constexpr std::uint32_t LastMessage = 0xFFFF;
const std::string InfoSuffix = ".info";
const std::string TableName = "messages";

std::string g_dir;

// A receiver's number when the name is one the library writes: "N.info", N from
// 1 to INT32_MAX in plain decimal.
std::optional<std::int32_t> ReceiverNumber(const std::string &name)
{
    if (name.size() <= InfoSuffix.size() || !name.ends_with(InfoSuffix))
        return std::nullopt;
    const std::string digits = name.substr(0, name.size() - InfoSuffix.size());
    if (digits.size() > 10 || digits.front() == '0'
        || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long value = std::stoll(digits);
    return value <= INT32_MAX ? std::optional<std::int32_t>(std::int32_t(value)) : std::nullopt;
}

bool UsableName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name != TableName
        && name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

char FoldAZ(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string Folded(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        c = FoldAZ(c);
    return out;
}

std::string SwappedCase(const std::string &text)
{
    std::string out = text;
    for (char &c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

void ClearDir()
{
    const int fd = ::open(g_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    DIR *listing = ::fdopendir(fd);
    std::vector<std::string> names;
    while (const dirent *e = ::readdir(listing))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            names.emplace_back(e->d_name);
    for (const std::string &name : names)
        ::unlinkat(fd, name.c_str(), 0);
    ::closedir(listing);
}

void RemoveDir()
{
    ClearDir();
    ::rmdir(g_dir.c_str());
}

bool Exists(const std::string &name)
{
    struct stat st {};
    return ::fstatat(AT_FDCWD, (g_dir + '/' + name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

int Create(const std::string &name, const std::string &content)
{
    const int fd = ::open((g_dir + '/' + name).c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        FUZZ_CHECK(::write(fd, content.data(), content.size()) == ssize_t(content.size()));
    return fd;
}

// What a receiver's info file names as its class: the bytes after the first line;
// nothing when the class part itself has a line break (read either way is fine).
std::optional<std::string> ClassOfContent(const std::string &content)
{
    const std::size_t eol = content.find('\n');
    if (eol == std::string::npos)
        return std::string();
    const std::string cls = content.substr(eol + 1);
    return cls.find('\n') == std::string::npos ? std::optional<std::string>(cls) : std::nullopt;
}

struct Layout {
    std::vector<int> held;                                  // closing them frees the locks
    std::map<std::int32_t, std::optional<std::string>> living;   // number -> class
    std::vector<std::string> stale;
};

Layout LayOut(FuzzedDataProvider &input)
{
    Layout layout;
    const int count = input.ConsumeIntegralInRange(0, MaxEntries);
    for (int i = 0; i < count; ++i) {
        const std::string name = input.ConsumeRandomLengthString(MaxNameBytes);
        const std::string content = input.ConsumeRandomLengthString(MaxContentBytes);
        const bool locked = input.ConsumeBool();
        if (!UsableName(name))
            continue;
        const int fd = Create(name, content);
        if (fd < 0)
            continue;   // the same name twice
        layout.held.push_back(fd);
        const std::optional<std::int32_t> number = ReceiverNumber(name);
        // Only info files are ever locked, so the library's own locks are never held here.
        if (!number)
            continue;
        if (locked) {
            FUZZ_CHECK(::flock(fd, LOCK_EX) == 0);
            layout.living[*number] = ClassOfContent(content);
        } else {
            layout.stale.push_back(name);
        }
    }
    return layout;
}

void CheckReceivers(const Layout &layout, const std::string &shortString)
{
    FUZZ_CHECK(NumMsgReceivers() == std::int32_t(layout.living.size()));
    const std::int32_t first = FirstReceiverAssigned();
    FUZZ_CHECK(first == (layout.living.empty() ? 0 : layout.living.begin()->first));
    if (!layout.living.empty()) {
        const auto second = std::next(layout.living.begin());
        FUZZ_CHECK(NextReceiverAssigned(first) == (second == layout.living.end() ? -1 : second->first));
    }

    const std::string wanted = Folded(shortString.substr(1, std::uint8_t(shortString[0])));
    std::int32_t sure = 0;
    std::int32_t unsure = 0;
    for (const auto &[number, cls] : layout.living) {
        if (!cls)
            ++unsure;
        else if (Folded(*cls) == wanted)
            ++sure;
    }
    const std::int32_t matching =
        NumClassMsgReceivers(reinterpret_cast<const std::uint8_t *>(shortString.data()));
    FUZZ_CHECK(matching >= sure && matching <= sure + unsure);

    for (const std::string &name : layout.stale)
        FUZZ_CHECK(!Exists(name));
}

void CheckMessage(const std::string &name)
{
    const std::uint32_t id = BcastRegisterMessage(name.c_str());
    FUZZ_CHECK(id == 0 || (id >= FirstMessage && id <= LastMessage));
    FUZZ_CHECK(BcastRegisterMessage(name.c_str()) == id);
    if (id != 0)
        FUZZ_CHECK(BcastRegisterMessage(SwappedCase(name).c_str()) == id);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vyr-fuzz-bcast-XXXXXX";
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    FUZZ_CHECK(::chmod(pattern.c_str(), 0700) == 0);
    g_dir = pattern;
    ::setenv("VYR_RUNTIME_DIR", g_dir.c_str(), 1);
    std::atexit(RemoveDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    ClearDir();
    const int table = Create(TableName, input.ConsumeRandomLengthString(MaxTableBytes));
    FUZZ_CHECK(table >= 0);
    ::close(table);

    std::string shortString(256, '\0');
    shortString[0] = char(input.ConsumeIntegral<std::uint8_t>());
    const std::string classBytes = input.ConsumeBytesAsString(std::uint8_t(shortString[0]));
    shortString.replace(1, classBytes.size(), classBytes);
    const std::string messageName = input.ConsumeRandomLengthString(MaxMessageNameBytes);

    const Layout layout = LayOut(input);
    CheckReceivers(layout, shortString);
    CheckMessage(messageName);
    for (int fd : layout.held)
        ::close(fd);
    return 0;
}
