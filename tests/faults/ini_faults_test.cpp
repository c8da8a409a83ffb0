// vyr.ini that is not a small text file: a FIFO, a link to /dev/zero, 10 MB of
// garbage, UTF-16 without a byte-order mark. vyr-caminho (the resolver over the
// file, as the program reads it) comes back within a generous bound, never with a
// bare out-of-memory message, and answers the defaults of a missing file (or, for
// the UTF-16 text, what the text says); the program itself still ends on SIGTERM.
#include "tests/support/program_process.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

namespace t = vyr::test;

constexpr int EndBoundMs = 5000;
constexpr qsizetype GarbageSize = 10 * 1024 * 1024;

// What the test's vyr.ini says, in UTF-8.
const QByteArray IniText = "[VYR]\r\nServidor=localhost\r\nSO_ServidorTabDef=LINUX\r\nPORTACON=3999\r\n"
                           "CaminhoDLLCON=/opt/fb/\r\nDLLCON=libfbclient.so.2\r\n";

enum class Kind { Fifo, DevZero, Garbage, Utf16WithoutBom };

struct Case {
    const char *name;
    Kind kind;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

struct Answer {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class IniFault : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/vyr-caminho");
        ASSERT_TRUE(QFile::copy(tool, Tool()));
    }

    QString Tool() const { return m_dir.filePath(QStringLiteral("vyr-caminho")); }
    QString Ini() const { return m_dir.filePath(QStringLiteral("vyr.ini")); }

    void Write(const QByteArray &bytes)
    {
        // Removing first guarantees a regular file is created, even when a FIFO or link from Make
        // sits under the name.
        QFile::remove(Ini());
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    void Make(Kind kind)
    {
        // The old name must be gone, or mkfifo and link fail because the path already exists.
        QFile::remove(Ini());
        switch (kind) {
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(Ini()).constData(), 0600), 0);
            break;
        case Kind::DevZero:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Ini()));
            break;
        case Kind::Garbage: {
            QByteArray bytes(GarbageSize, Qt::Uninitialized);
            // A fixed seed lays out the same garbage on every run, so a failure can be repeated.
            QRandomGenerator gen(14);
            // The byte count divides evenly into 32-bit words: 10485760 / 4 = 2621440 words fill
            // every byte.
            gen.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / sizeof(quint32));
            Write(bytes);
            break;
        }
        case Kind::Utf16WithoutBom: {
            const QString text = QString::fromUtf8(IniText);
            // utf16() gives the units in host byte order with no byte-order mark, two bytes per
            // unit; on a little-endian host '[' is written as 0x5B 0x00.
            Write(QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
            break;
        }
        }
    }

    // vyr-caminho DLLFB TB PORTA beside the current vyr.ini.
    Answer Resolve()
    {
        QProcess p;
        p.start(Tool(), {QStringLiteral("DLLFB"), QStringLiteral("TB"), QStringLiteral("PORTA")});
        Answer a;
        // A tool that never starts leaves the answer at its defaults: exit code -1 and empty
        // output.
        if (!p.waitForStarted(EndBoundMs))
            return a;
        if (!p.waitForFinished(EndBoundMs)) {
            // Killing and waiting again reaps the hung tool before the temporary directory is
            // removed; the answer keeps exit code -1.
            p.kill();
            p.waitForFinished(EndBoundMs);
            return a;
        }
        // A crash counts as -1, so it can never pass as exit code 0.
        a.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        a.out = p.readAllStandardOutput();
        a.err = p.readAllStandardError();
        return a;
    }

    QTemporaryDir m_dir;
};

TEST_P(IniFault, ResolverAnswersTheDefaultsOfAMissingFile)
{
    // The temporary directory holds no vyr.ini yet, so this first run gives the missing-file
    // baseline.
    const Answer missing = Resolve();
    Write(IniText);
    const Answer asText = Resolve();
    ASSERT_EQ(missing.exitCode, 0);
    // If the real text resolved like a missing file, comparing a faulty file against the defaults
    // would prove nothing.
    ASSERT_NE(missing.out, asText.out);

    Make(GetParam().kind);
    const Answer faulty = Resolve();
    EXPECT_EQ(faulty.exitCode, 0) << faulty.err.toStdString();
    EXPECT_FALSE(faulty.err.contains("bad_alloc"));
    // UTF-16 text may be decoded or not, so either the defaults or the text's own answer is
    // accepted.
    if (GetParam().kind == Kind::Utf16WithoutBom)
        EXPECT_TRUE(faulty.out == missing.out || faulty.out == asText.out) << faulty.out.toStdString();
    else
        EXPECT_EQ(faulty.out, missing.out);
}

TEST_P(IniFault, ProgramStillEndsOnSigterm)
{
    t::ProgramProcess program;
    ASSERT_TRUE(program.IsValid());
    // The program reads vyr.ini from its own directory, not from the test's temporary one.
    const QString ini = program.Dir() + QStringLiteral("/vyr.ini");
    Make(GetParam().kind);
    // rename moves the FIFO or the link itself, not what the link points to.
    ASSERT_TRUE(QFile::rename(Ini(), ini));
    ASSERT_TRUE(program.Start({QStringLiteral("wreahebi")}));
    ASSERT_TRUE(program.Settle());
    // Exit code 0 means the program ended normally on SIGTERM despite the faulty vyr.ini.
    EXPECT_EQ(program.SignalAndWait(SIGTERM), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniFault,
                         testing::Values(Case{"Fifo", Kind::Fifo}, Case{"LinkToDevZero", Kind::DevZero},
                                         Case{"TenMegabytesOfGarbage", Kind::Garbage},
                                         Case{"Utf16WithoutByteOrderMark", Kind::Utf16WithoutBom}),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
