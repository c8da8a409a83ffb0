/*
 * Checks VerModuloAberto, which looks for a running process by executable name. On a match it
 * returns the matched name upper-cased and writes the entry's pid to handel; with no match it
 * returns "" and leaves handel alone. Most cases start real processes under unique file names.
 * Others pass a ProcessSource lambda with a fixed list of entries, each a pid, a name and a
 * first-argument name. An entry matches if either name equals the wanted name once A–Z are folded,
 * with no trim, and the first match in list order wins.
 */
#include "dispatch/ver_modulo_aberto.h"
#include "tests/support/module_process.h"

#include <gtest/gtest.h>

namespace {

using vyr::ProcessEntry;
using vyr::VerModuloAberto;
using vyr::test::ModuleProcess;

// Any other value in handel afterwards means the function wrote it.
constexpr quint32 Untouched = 0xDEADBEEF;

// ctest runs these cases (and other binaries' cases) side by side: each case that
// starts processes gives them a file name no other case uses, so a pid check never
// meets another case's process.

TEST(VerModuloAberto, FindsRealProcessWhateverTheLetterCase)
{
    auto module = ModuleProcess::Copy("BRUNDELA7.EXE");
    ASSERT_TRUE(module);
    quint32 handel = Untouched;
    // The lowercase query matches the uppercase process, and the answer is the process's name
    // upper-cased.
    EXPECT_EQ(VerModuloAberto("brundela7.exe", handel), "BRUNDELA7.EXE");
    EXPECT_EQ(handel, module->Pid());
}

TEST(VerModuloAberto, ProcessNamedInLowerCaseAnswersUpperCased)
{
    auto module = ModuleProcess::Copy("castivo7.exe");
    ASSERT_TRUE(module);
    quint32 handel = Untouched;
    EXPECT_EQ(VerModuloAberto("CASTIVO7.EXE", handel), "CASTIVO7.EXE");
    EXPECT_EQ(handel, module->Pid());
}

TEST(VerModuloAberto, NameIsComparedUntrimmed)
{
    auto module = ModuleProcess::Copy("DUMERA7.EXE");
    ASSERT_TRUE(module);
    quint32 found = Untouched;
    ASSERT_EQ(VerModuloAberto("DUMERA7.EXE", found), "DUMERA7.EXE");
    // A blank added at either end, or a shortened name, does not match, because the name is
    // compared without trimming.
    for (const QString &name : QStringList{"DUMERA7.EXE ", " DUMERA7.EXE", "DUMERA7.EX", "DUMERA7"}) {
        SCOPED_TRACE(name.toStdString());
        quint32 handel = Untouched;
        EXPECT_EQ(VerModuloAberto(name, handel), "");
        EXPECT_EQ(handel, Untouched);
    }
}

TEST(VerModuloAberto, EmptyOrBlankNameMatchesNothingAndLeavesHandel)
{
    // A process with no name would match "" if the name were compared at all.
    const vyr::ProcessSource blankNamed = [] {
        // These entries have blank or empty names. They must still not match a blank query, so
        // empty or blank names are never compared at all.
        return std::vector<ProcessEntry>{{7, " ", ""}, {8, "", ""}, {9, "\t", ""}};
    };
    for (const QString &name : QStringList{"", " ", "  \t", QString(QChar(0x01))}) {
        SCOPED_TRACE(name.toStdString());
        quint32 handel = Untouched;
        EXPECT_EQ(VerModuloAberto(name, handel), "");
        EXPECT_EQ(handel, Untouched);
        EXPECT_EQ(VerModuloAberto(name, handel, blankNamed), "");
        EXPECT_EQ(handel, Untouched);
    }
}

TEST(VerModuloAberto, FirstOfTwoRealProcessesIsReported)
{
    auto first = ModuleProcess::Copy("ESPALTO7.EXE");
    auto second = ModuleProcess::Copy("ESPALTO7.EXE");
    ASSERT_TRUE(first && second);
    quint32 handel = Untouched;
    EXPECT_EQ(VerModuloAberto("ESPALTO7.EXE", handel), "ESPALTO7.EXE");
    // The real source lists processes by pid, so the lower of the two pids wins.
    EXPECT_EQ(handel, std::min(first->Pid(), second->Pid()));   // the walk goes by pid
}

TEST(VerModuloAberto, FirstMatchInTheListsOrderWins)
{
    const vyr::ProcessSource list = [] {
        return std::vector<ProcessEntry>{{30, "bash", ""}, {40, "dumera7.exe", ""}, {20, "DUMERA7.EXE", ""}};
    };
    quint32 handel = Untouched;
    EXPECT_EQ(VerModuloAberto("Dumera7.Exe", handel, list), "DUMERA7.EXE");
    // Pid 40 wins over pid 20 because it comes first in the list; VerModuloAberto does not sort.
    EXPECT_EQ(handel, 40u);
}

TEST(VerModuloAberto, ModuleUnderCompatibilityLayerIsFoundByItsFirstArgument)
{
    // The default source reduces this Windows-style first argument to its last component, so the
    // query without the path still matches.
    auto module = ModuleProcess::WithArgv0("C:\\X\\GARDELO7.EXE");
    ASSERT_TRUE(module);
    quint32 handel = Untouched;
    EXPECT_EQ(VerModuloAberto("gardelo7.exe", handel), "GARDELO7.EXE");
    EXPECT_EQ(handel, module->Pid());
}

TEST(VerModuloAberto, EitherNameOfAnEntryMatchesInTheListsOrder)
{
    // What the walk gives for "C:\\X\\BRUNDELA7.EXE" run by a compatibility layer's loader.
    const vyr::ProcessSource list = [] {
        return std::vector<ProcessEntry>{
            {12, "bash", "-bash"}, {15, "wine64-preloader", "BRUNDELA7.EXE"}, {18, "brundela7.exe", ""}};
    };
    quint32 handel = Untouched;
    EXPECT_EQ(VerModuloAberto("brundela7.exe", handel, list), "BRUNDELA7.EXE");
    // The first-argument name "BRUNDELA7.EXE" of pid 15 matches before the plain name of pid 18.
    EXPECT_EQ(handel, 15u);
    // "-BASH" matches pid 12 through its first-argument name, and handel is overwritten.
    EXPECT_EQ(VerModuloAberto("-BASH", handel, list), "-BASH");
    EXPECT_EQ(handel, 12u);
}

TEST(VerModuloAberto, OnlyAToZAreFolded)
{
    const vyr::ProcessSource list = [] {
        return std::vector<ProcessEntry>{{5, QString::fromUtf8("MÓDULO7.EXE"), ""}, {6, "STRASSE.EXE", ""}};
    };
    quint32 handel = Untouched;
    EXPECT_EQ(VerModuloAberto(QString::fromUtf8("módulo7.exe"), handel, list), "");
    // ó and Ó are not folded together, and ß is not expanded to SS, so neither query matches.
    EXPECT_EQ(VerModuloAberto(QString::fromUtf8("straße.exe"), handel, list), "");
    EXPECT_EQ(handel, Untouched);
    // Only the ASCII m differs in case here; Ó must match exactly.
    EXPECT_EQ(VerModuloAberto(QString::fromUtf8("mÓdulo7.exe"), handel, list), QString::fromUtf8("MÓDULO7.EXE"));
    EXPECT_EQ(handel, 5u);
}

TEST(VerModuloAberto, NothingRunningOrNoListGivesEmpty)
{
    quint32 handel = Untouched;
    EXPECT_EQ(VerModuloAberto("NINGUEM7.EXE", handel), "");
    // An empty list returns "" just like a name no running process has.
    EXPECT_EQ(VerModuloAberto("NINGUEM7.EXE", handel, [] { return std::vector<ProcessEntry>{}; }), "");
    EXPECT_EQ(handel, Untouched);
}

} // namespace
