/*
 * Tests how a configured client-library path becomes the file to load, and how a load reports
 * failure. ClientLibraryPath keeps an existing file, turning its backslashes into slashes, and
 * keeps a missing Linux path or a bare name. It swaps a missing Windows-style path, or an empty
 * one, for libfbclient.so.2. LoadClientLibrary takes the configured path and a fallback name and
 * returns the same pointer on a later call. On failure it throws vyr::Erro, whose message carries
 * the file tried and the loader's reason.
 */
#include "catalogue/client_library.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vyr::ClientLibraryPath;
using vyr::LoadClientLibrary;

TEST(ClientLibrary, TheConfiguredFileAndTheSystemsLibraryOnlyForAMissingWindowsPath)
{
    // The resolver looks only at whether the file exists, so an empty file under bin/ is enough
    // for the first two cases.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.path() + "/bin");
    QFile f(dir.path() + "/bin/fbclient.dll");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    struct Case {
        const char *name;
        QString configured;
        QString expected;
    };
    // A missing path counts as Windows when it has backslashes or a drive letter, and then falls
    // back to libfbclient.so.2. A missing path starting with / is kept, so the later load error
    // names it.
    const Case cases[] = {
        {"existing file, Linux separators", dir.path() + "/bin/fbclient.dll", dir.path() + "/bin/fbclient.dll"},
        {"existing file, Windows separators", QString(dir.path() + "/bin/fbclient.dll").replace('/', '\\'),
         dir.path() + "/bin/fbclient.dll"},
        {"the resolver's default", "C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\fbclient.dll",
         "libfbclient.so.2"},
        {"missing, backslashes without a drive", "\\srv\\firebird\\fbclient.dll", "libfbclient.so.2"},
        {"missing, drive letter with slashes", "d:/firebird/fbclient.dll", "libfbclient.so.2"},
        {"missing Linux path: kept, so that the load names it", "/opt/firebird/lib/libfbclient.so",
         "/opt/firebird/lib/libfbclient.so"},
        {"a bare name: the loader's search", "libfbclient.so.2", "libfbclient.so.2"},
        {"empty", "", "libfbclient.so.2"},
    };
    // SCOPED_TRACE adds the case's name to any failure raised inside the loop.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClientLibraryPath(c.configured), c.expected);
    }
}

TEST(ClientLibrary, LoadsTheSystemsLibraryOnce)
{
    // Both calls pass missing Windows paths, so both resolve to the system library; the second
    // call, with a different path, must return the very same pointer as the first.
    auto *master = LoadClientLibrary("C:\\nada\\fbclient.dll");
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(LoadClientLibrary("D:\\outro\\fbclient.dll"), master);
}

namespace {

// Returns the message of the vyr::Erro a load throws, or an empty string when the load succeeds;
// the fallback defaults to the system library's name.
QString LoadError(const QString &configured, const QString &fallback = "libfbclient.so.2")
{
    try {
        LoadClientLibrary(configured, fallback);
    } catch (const vyr::Erro &e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(ClientLibrary, AFailedLoadNamesTheFileAndTheLoadersReason)
{
    QTemporaryDir dir;
    const QString fake = dir.path() + "/fbclient.dll";
    QFile f(fake);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Bytes that are not a shared object make the loader refuse the file; its wording differs
    // between systems, so either word is accepted below.
    f.write("not a library");
    f.close();

    const QString notElf = LoadError(fake);
    EXPECT_TRUE(notElf.contains(fake)) << notElf.toStdString();
    EXPECT_TRUE(notElf.contains("header") || notElf.contains("short")) << notElf.toStdString();

    // A missing Windows path falls back to the given name, so the error names
    // libfbclient-ausente.so.9 rather than the configured path.
    const QString missing = LoadError("C:\\nada\\fbclient.dll", "libfbclient-ausente.so.9");
    EXPECT_TRUE(missing.contains("libfbclient-ausente.so.9")) << missing.toStdString();
    EXPECT_TRUE(missing.contains("No such file")) << missing.toStdString();

    // A Linux path that names no file fails, although the system's library is there.
    const QString linuxPath = dir.path() + "/firebird/libfbclient.so.2";
    const QString wrongLinux = LoadError(linuxPath);
    EXPECT_TRUE(wrongLinux.contains(linuxPath)) << wrongLinux.toStdString();
    EXPECT_TRUE(wrongLinux.contains("No such file")) << wrongLinux.toStdString();

    // A real library without the client's entry function.
    const QString noEntry = LoadError("/lib/x86_64-linux-gnu/libm.so.6");
    // This library loads, so the failure comes from looking up fb_get_master_interface, and the
    // message must name that symbol.
    EXPECT_TRUE(noEntry.contains("fb_get_master_interface")) << noEntry.toStdString();
}
