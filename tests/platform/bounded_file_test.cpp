/*
 * Tests reading and opening files through a bound and a link policy. Each row of the first test
 * builds one kind of filesystem entry named "entry" in a fresh temporary directory. It then opens
 * that directory and reads the entry relative to it with ReadRegularFile, an 8-byte bound and the
 * row's Links setting. The rows expect bytes only for a regular file of at most the bound;
 * anything else or anything larger gives nullopt, and Links::Refuse rejects a symbolic link even
 * when it points to a regular file. The second test checks that OpenRegularFile creates a missing
 * file with mode 0600 when the umask allows more.
 */
#include "platform/bounded_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using vyr::Links;

namespace {

// Eight bytes, so rows can write a file of exactly the bound ("12345678") and one byte past it
// ("123456789").
constexpr std::size_t Bound = 8;

// A directory of its own per row; "entry" is the name read.
struct Place {
    QTemporaryDir dir;
    // encodeName gives the local 8-bit path that the POSIX calls below (symlink, mkdir, mkfifo)
    // take.
    QByteArray Path(const char *name) const { return QFile::encodeName(dir.filePath(QString::fromLatin1(name))); }
    void Write(const char *name, const QByteArray &bytes) const
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        // A fatal assertion in a void helper only returns from the helper, so a failed write
        // leaves the row running and its expectation then fails.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void Link(const char *target, const char *name) const
    {
        // A relative target such as "real" resolves against the link's own directory, so the link
        // points at the row's sibling file.
        ASSERT_EQ(::symlink(target, Path(name).constData()), 0);
    }
};

} // namespace

TEST(BoundedFile, ReadsOnlyARegularFileWithinTheBound)
{
    struct Row {
        const char *name;
        std::function<void(Place &)> make;
        Links links;
        std::optional<std::string> expected;
    };
    // The FIFO and /dev/zero rows would hang on a blocking open or an unbounded read, so a prompt
    // nullopt shows the read checks the entry's kind and stops at the bound.
    const Row rows[] = {
        {"a small file", [](Place &p) { p.Write("entry", "abc"); }, Links::Refuse, "abc"},
        {"an empty file", [](Place &p) { p.Write("entry", ""); }, Links::Refuse, ""},
        {"exactly the bound", [](Place &p) { p.Write("entry", "12345678"); }, Links::Refuse, "12345678"},
        {"one byte past the bound", [](Place &p) { p.Write("entry", "123456789"); }, Links::Refuse, std::nullopt},
        {"missing", [](Place &) {}, Links::Follow, std::nullopt},
        {"a directory", [](Place &p) { ASSERT_EQ(::mkdir(p.Path("entry").constData(), 0700), 0); }, Links::Follow,
         std::nullopt},
        {"a FIFO without a writer", [](Place &p) { ASSERT_EQ(::mkfifo(p.Path("entry").constData(), 0600), 0); },
         Links::Follow, std::nullopt},
        {"a link to /dev/zero", [](Place &p) { p.Link("/dev/zero", "entry"); }, Links::Follow, std::nullopt},
        {"a link to a file, followed",
         [](Place &p) {
             p.Write("real", "abc");
             p.Link("real", "entry");
         },
         Links::Follow, "abc"},
        {"a link to a file, refused",
         [](Place &p) {
             p.Write("real", "abc");
             p.Link("real", "entry");
         },
         Links::Refuse, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Place place;
        ASSERT_TRUE(place.dir.isValid());
        row.make(place);
        // O_DIRECTORY makes the open fail unless the path is a directory; ReadRegularFile then
        // resolves "entry" relative to this descriptor.
        const int dirFd = ::open(QFile::encodeName(place.dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(dirFd, 0);
        EXPECT_EQ(vyr::ReadRegularFile(dirFd, "entry", Bound, row.links), row.expected);
        ::close(dirFd);
    }
}

// A file made for reading and writing is the caller's alone.
TEST(BoundedFile, CreatesAMissingFileForTheUserAlone)
{
    Place place;
    // With the umask cleared, a mode narrower than the process default must come from
    // OpenRegularFile itself, so the 0600 checked below is its own choice.
    const mode_t old = ::umask(0);
    const int fd = vyr::OpenRegularFile(AT_FDCWD, place.Path("new").constData(), O_RDWR | O_CREAT, Links::Refuse);
    ::umask(old);
    ASSERT_GE(fd, 0);
    struct stat st {};
    EXPECT_EQ(::fstat(fd, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // A newly created file is empty, which ReadAtMost reports as an empty string rather than
    // nullopt.
    EXPECT_EQ(vyr::ReadAtMost(fd, Bound), std::optional<std::string>(""));
    ::close(fd);
}
