/*
 * Tests ProcessSnapshot against a /proc look-alike built by FakeProc and against the real process
 * table. The fake rows expect the following. exeFile comes from the exe link's target, with "
 * (deleted)" dropped; when there is no link it comes from argv[0]'s file name, and when that is
 * empty from comm. argv0File holds argv[0]'s file name only when exeFile came from the link and
 * the two differ. A directory with nothing readable, and names that are not canonical positive
 * pids, give no entry, and entries come sorted by pid as a number. The real-process tests check
 * that each walk is taken afresh, using helper processes that start and end around it.
 */
#include "platform/process_list.h"
#include "tests/support/module_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include <algorithm>

namespace {

using vyr::ProcessEntry;
using vyr::ProcessSnapshot;

const ProcessEntry *FindPid(const std::vector<ProcessEntry> &list, quint32 pid)
{
    // A linear search; the pointer points into the given vector and is valid only while that
    // vector lives.
    const auto it = std::find_if(list.begin(), list.end(), [&](const ProcessEntry &e) { return e.pid == pid; });
    return it == list.end() ? nullptr : &*it;
}
// A pointer into a snapshot that dies at the end of the statement would dangle.
const ProcessEntry *FindPid(std::vector<ProcessEntry> &&, quint32) = delete;

// A /proc look-alike: one directory per pid with the three things the walk reads.
class FakeProc {
public:
    FakeProc() { EXPECT_TRUE(m_dir.isValid()); }
    QString Root() const { return m_dir.path(); }

    // A null exeTarget makes no exe link, and a null (None) byte array leaves that file out, while
    // an empty but non-null one writes an empty file.
    void Add(const QString &pid, const QString &exeTarget, const QByteArray &cmdline, const QByteArray &comm)
    {
        const QString dir = m_dir.path() + '/' + pid;
        ASSERT_TRUE(QDir().mkpath(dir));
        if (!exeTarget.isNull()) {
            ASSERT_EQ(symlink(QFile::encodeName(exeTarget).constData(), QFile::encodeName(dir + "/exe").constData()), 0);
        }
        Write(dir + "/cmdline", cmdline);
        Write(dir + "/comm", comm);
    }

private:
    static void Write(const QString &path, const QByteArray &data)
    {
        // isNull rather than isEmpty, so QByteArray("") still creates an empty cmdline, as pid 12
        // needs.
        if (data.isNull())
            return;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir m_dir;
};

const QByteArray None;   // the file is absent

TEST(ProcessList, NamesFollowExeLinkThenFirstArgumentThenShortName)
{
    FakeProc proc;
    // Named rows, one per rule; dangling exe links are fine, only the link text counts.
    proc.Add("2", "/opt/vyr/CASTIVO7.EXE", QByteArray("/opt/vyr/CASTIVO7.EXE\0", 22), "CASTIVO7.EXE\n");
    // 18 characters of path, a NUL, "arg" and a NUL make 23 bytes.
    proc.Add("10", QString(), QByteArray("C:\\X\\BRUNDELA7.EXE\0arg\0", 23), "BRUNDELA7.EXE\n");
    proc.Add("11", "/usr/lib/wine/wine64-preloader", QByteArray("C:\\VYR7\\DUMERA7.EXE\0", 20), "DUMERA7.EXE\n");
    proc.Add("12", QString(), QByteArray(""), "kworker/0:1\n");
    proc.Add("13", QString(), None, None);                           // nothing readable
    proc.Add("14", "/tmp/old/ESPALTO7.EXE (deleted)", QByteArray("x\0", 2), "x\n");
    proc.Add("15", QString(), QByteArray("/usr/bin/\0", 10), "gardelo\n");
    proc.Add("9", "/usr/bin/bash", QByteArray("-bash\0", 6), "bash\n");
    // A leading zero, zero, a negative sign, a number too large and non-digits all disqualify a
    // directory name.
    for (const char *notPid : {"self", "abc", "007", "0", "-1", "99999999999"})
        proc.Add(notPid, "/usr/bin/NOTAPID", None, None);

    const std::vector<ProcessEntry> list = ProcessSnapshot(proc.Root());

    struct Expect { quint32 pid; QString exe; QString argv0; };
    const std::vector<Expect> expected{
        {2, "CASTIVO7.EXE", ""},                 // exe link; argv[0] says the same
        {9, "bash", "-bash"},                    // a login shell's argv[0] is a second name
        {10, "BRUNDELA7.EXE", ""},               // no exe link: argv[0] split on '\'
        {11, "wine64-preloader", "DUMERA7.EXE"}, // the loader, and the module it runs
        {12, "kworker/0:1", ""},                 // neither: the short name, as it stands
        {14, "ESPALTO7.EXE", "x"},               // file replaced since it started
        {15, "gardelo", ""},                     // argv[0] without a file name
    };
    // Eight pid directories were added and only seven entries are expected, since pid 13 has
    // nothing to read.
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].pid);
        EXPECT_EQ(list[i].pid, expected[i].pid);   // ascending by number, not by text
        EXPECT_EQ(list[i].exeFile, expected[i].exe);
        EXPECT_EQ(list[i].argv0File, expected[i].argv0);
    }
    // Sorted by pid, index 3 is pid 11, whose entry has both names; pid 2 has argv0File empty, so
    // only one name.
    EXPECT_EQ(list[3].Names(), QStringList({"wine64-preloader", "DUMERA7.EXE"}));
    EXPECT_EQ(list[0].Names(), QStringList({"CASTIVO7.EXE"}));
}

TEST(ProcessList, WalkThatCannotStartGivesNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(ProcessSnapshot(dir.path() + "/absent").empty());
    // A missing root and an empty one both give an empty list rather than failing.
    EXPECT_TRUE(ProcessSnapshot(dir.path()).empty());
}

TEST(ProcessList, PathFileNameSplitsOnBothSeparators)
{
    EXPECT_EQ(vyr::PathFileName("C:\\VYR7\\BRUNDELA7.EXE"), "BRUNDELA7.EXE");
    EXPECT_EQ(vyr::PathFileName("/usr/bin/sleep"), "sleep");
    EXPECT_EQ(vyr::PathFileName("C:/mixed\\dir/A.EXE"), "A.EXE");
    EXPECT_EQ(vyr::PathFileName("plain"), "plain");
    // A trailing separator leaves an empty file name, the case in which pid 15 falls back to comm.
    EXPECT_EQ(vyr::PathFileName("dir/"), "");
}

TEST(ProcessList, RealProcessesFreshOnEveryWalk)
{
    const std::vector<ProcessEntry> before = ProcessSnapshot();
    const ProcessEntry *self = FindPid(before, quint32(getpid()));
    ASSERT_NE(self, nullptr);
    // The test's own process shows up under the test binary's file name.
    EXPECT_EQ(self->exeFile, "platform_process_list_test");
    EXPECT_TRUE(std::is_sorted(before.begin(), before.end(),
                               [](const ProcessEntry &a, const ProcessEntry &b) { return a.pid < b.pid; }));

    // Kept outside the block so the pid can be looked up again after the process has gone.
    quint32 pid = 0;
    {
        auto module = vyr::test::ModuleProcess::Copy("PROCLIST7.EXE");
        ASSERT_TRUE(module);
        pid = module->Pid();
        // The earlier snapshot cannot contain it, so finding it below shows the new walk reread
        // the table.
        EXPECT_EQ(FindPid(before, pid), nullptr);
        const std::vector<ProcessEntry> during = ProcessSnapshot();
        const ProcessEntry *found = FindPid(during, pid);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->exeFile, "PROCLIST7.EXE");
        EXPECT_EQ(found->argv0File, "");
    }
    const std::vector<ProcessEntry> after = ProcessSnapshot();
    EXPECT_EQ(FindPid(after, pid), nullptr);   // ended and reaped
}

TEST(ProcessList, RealProcessWithWindowsFirstArgumentHasBothNames)
{
    auto module = vyr::test::ModuleProcess::WithArgv0("C:\\X\\PROCLIST7.EXE");
    ASSERT_TRUE(module);
    const std::vector<ProcessEntry> list = ProcessSnapshot();
    const ProcessEntry *found = FindPid(list, module->Pid());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->exeFile, "sleep");
    EXPECT_EQ(found->argv0File, "PROCLIST7.EXE");
}

} // namespace
