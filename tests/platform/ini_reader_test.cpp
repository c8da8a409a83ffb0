/*
 * Tests GetPrivateProfileString and IniFile against files written byte for byte. The fixture
 * writes each file into its own temporary directory, and Get looks a key up in section VYR,
 * returning "<default>" unless given another default. The tests cover several rules: which section
 * and key occurrence counts and how case is matched, how headers, bare key lines and NUL bytes are
 * taken, and how values are trimmed, unquoted and cut. Others cover which file kinds and sizes are
 * read at all, the line ends and encodings recognised, and the difference between a lookup that
 * rereads the file each call and an IniFile::Read snapshot that keeps what it read.
 */
#include "platform/ini_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using vyr::GetPrivateProfileString;
using vyr::IniFile;

namespace {

// A file of its own for each test, in a directory removed afterwards.
class IniReader : public ::testing::Test {
protected:
    // The file is truncated on open, so writing again under the same name replaces the contents;
    // several tests rely on this to reuse vyr.ini.
    QString Write(const QByteArray &bytes, const QString &name = QStringLiteral("vyr.ini"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // vyr.ini as a symbolic link to `target`.
    QString Link(const QString &target)
    {
        const QString path = dir.filePath(QStringLiteral("link.ini"));
        // QFile::link fails when the link name already exists, so any earlier link is removed
        // first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::link(target, path));
        return path;
    }
    QString Get(const QString &file, const char *key, const QString &def = QStringLiteral("<default>"),
                const char *section = "VYR")
    {
        // fromLatin1 suits the ASCII literals the tests pass; accented keys and sections are
        // passed to GetPrivateProfileString directly instead.
        return GetPrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(key), def, file);
    }

    QTemporaryDir dir;
};

QByteArray Utf16(const QString &text, QStringConverter::Encoding encoding)
{
    // No WriteBom flag is set, so the bytes carry no byte-order mark; rows that want one prepend
    // it themselves.
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

} // namespace

TEST_F(IniReader, SectionAndKeyMatchIgnoringCaseOfAToZOnly)
{
    const QString f = Write("[vyr]\nservidor=SRV\nCHAVEÇ=1\n[Ação]\nK=2\n");
    EXPECT_EQ(Get(f, "SERVIDOR"), QStringLiteral("SRV"));
    // The file's header is "[vyr]", so matching "Vyr" and "SERVIDOR" shows that ASCII letters
    // compare without case.
    EXPECT_EQ(Get(f, "Servidor", {}, "Vyr"), QStringLiteral("SRV"));
    // Accented letters must match exactly: ç is not Ç.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("VYR"), QStringLiteral("chaveç"), QStringLiteral("d"), f),
              QStringLiteral("d"));
    // Called directly, since Get's fromLatin1 would split each accented letter of the source text.
    // "AçãO" differs from "[Ação]" only in the ASCII O, so it matches; "AÇÃO" also differs in Ç
    // and Ã and does not.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("AçãO"), QStringLiteral("k"), QStringLiteral("d"), f),
              QStringLiteral("2"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("AÇÃO"), QStringLiteral("k"), QStringLiteral("d"), f),
              QStringLiteral("d"));
}

TEST_F(IniReader, FirstOccurrenceWinsAndOtherSectionsAreNotSeen)
{
    // The key appears before any section, in OUTRA, twice in the first [VYR], and again in a
    // second [VYR] that also holds PORTACON.
    const QString f = Write("Servidor=OUTSIDE\n[OUTRA]\nServidor=OTHER\n[VYR]\nServidor=FIRST\nServidor=SECOND\n"
                            "[VYR]\nServidor=THIRD\nPORTACON=3051\n");
    // Neither the line before any header nor OUTRA's value is seen, and the first FIRST is not
    // replaced by the SECOND after it.
    EXPECT_EQ(Get(f, "Servidor"), QStringLiteral("FIRST"));
    // Only the first [VYR] counts: a key only in a later one is absent.
    EXPECT_EQ(Get(f, "PORTACON"), QStringLiteral("<default>"));
    EXPECT_EQ(Get(f, "Servidor", {}, "OUTRA"), QStringLiteral("OTHER"));
}

// The platform reader's rules for sections, key lines without '=' and NUL, each
// with its neighbours. The file is the row's bytes, the key looked up in [VYR].
TEST_F(IniReader, SectionsKeyLinesAndNulAsThePlatformReaderTakesThem)
{
    struct Row {
        const char *name;
        QByteArray file;
        const char *key;
        QString expected;
    };
    const QString def = QStringLiteral("<default>");
    // The rows show the rules: a bare "K" line is K's first occurrence and answers the default,
    // hiding a later K=1, while "K=" gives an empty value. A '[' line without ']' is a key line of
    // the current section, and a NUL ends the value, name or section name it falls in.
    const Row rows[] = {
        {"key in the first [VYR]", "[VYR]\nK=1\n[VYR]\nK=2\n", "K", QStringLiteral("1")},
        {"key only in a second [VYR]", "[VYR]\nA=1\n[VYR]\nK=2\n", "K", def},
        {"key only in a second [vyr] after another section", "[VYR]\nA=1\n[OUTRA]\nK=3\n[vyr]\nK=2\n", "K", def},
        {"another section before the first [VYR]", "[OUTRA]\nK=3\n[VYR]\nK=1\n", "K", QStringLiteral("1")},

        {"broken header before the key", "[VYR]\n[OUTRA\nK=1\n", "K", QStringLiteral("1")},
        {"broken header after the key", "[VYR]\nK=1\n[OUTRA\n", "K", QStringLiteral("1")},
        {"[VYR without ] is no header", "[VYR\nK=1\n", "K", def},
        {"[VYR without ] after another section", "[OUTRA]\nK=3\n[VYR\nK=1\n", "K", def},
        {"header name runs to the last ]", "[VYR]]\nK=1\n", "K", def},
        {"text after the last ] is not the name", "[ VYR ] ; a suite\nK=1\n", "K", QStringLiteral("1")},
        {"a broken header is a key line", "[VYR]\n[OUTRA=x\n", "[OUTRA", QStringLiteral("x")},

        {"key line without = before K=value", "[VYR]\nK\nK=1\n", "K", def},
        {"key line without = after K=value", "[VYR]\nK=1\nK\n", "K", QStringLiteral("1")},
        {"empty value before K=value", "[VYR]\nK=\nK=1\n", "K", QString()},
        {"another key line without =", "[VYR]\nX\nK=1\n", "K", QStringLiteral("1")},

        {"NUL in a value", QByteArrayLiteral("[VYR]\nK=ab\0cd\n"), "K", QStringLiteral("ab")},
        {"NUL in a quoted value", QByteArrayLiteral("[VYR]\nK=\"ab\0cd\"\n"), "K", QStringLiteral("\"ab")},
        {"NUL in a name ends it", QByteArrayLiteral("[VYR]\nK\0X=1\n"), "K", QStringLiteral("1")},
        {"NUL in a name: the rest is no part of it", QByteArrayLiteral("[VYR]\nK\0X=1\n"), "KX", def},
        {"NUL in a section name", QByteArrayLiteral("[VYR\0X]\nK=1\n"), "K", QStringLiteral("1")},
        // Valid UTF-8 full of NULs: each name ends before its first letter.
        {"UTF-16 without a byte-order mark", Utf16(QStringLiteral("[VYR]\r\nK=1\r\n"), QStringConverter::Utf16LE),
         "K", def},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Every row writes the same vyr.ini, truncating the previous row's file.
        EXPECT_EQ(Get(Write(row.file), row.key, def), row.expected);
    }
}

TEST_F(IniReader, SplitsAtFirstEqualsTrimsAndStripsOneMatchingPairOfQuotes)
{
    struct Row {
        const char *name;
        QByteArray line;
        QString expected;
    };
    // One matching pair of quotes is removed after trimming, and the blanks inside it are kept;
    // semicolons, commas and backslashes inside a value are ordinary text.
    const Row rows[] = {
        {"blanks and tabs around key and value", " \tK \t=  C:\\VYR7\\ \t", QStringLiteral("C:\\VYR7\\")},
        {"split at the first equals sign", "K=a=b==c", QStringLiteral("a=b==c")},
        {"double quotes", "K=\" C:\\VYR7\\ \"", QStringLiteral(" C:\\VYR7\\ ")},
        {"single quotes", "K='x'", QStringLiteral("x")},
        {"only one pair stripped", "K=\"\"x\"\"", QStringLiteral("\"x\"")},
        {"quotes that do not match", "K=\"x'", QStringLiteral("\"x'")},
        {"one quote alone", "K=\"", QStringLiteral("\"")},
        {"empty quotes", "K=\"\"", QString()},
        {"semicolon inside a value is text", "K=a;b", QStringLiteral("a;b")},
        {"commas are no lists", "K=a,b", QStringLiteral("a,b")},
        {"backslashes kept", "K=\\\\srv\\c$\\", QStringLiteral("\\\\srv\\c$\\")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The line is placed under a [VYR] header and ends in a newline, so only its own text
        // varies between rows.
        const QString f = Write("[VYR]\n" + row.line + "\n");
        EXPECT_EQ(Get(f, "K"), row.expected);
    }
}

TEST_F(IniReader, EmptyValueIsEmptyAbsentKeyIsTheDefault)
{
    // "Ano =   " trims to an empty value; ";PORTACON" is a comment, and "linha sem igual" has no
    // '=' and so gives no key.
    const QString f = Write("[VYR]\nServidor=\nAno =   \n;PORTACON=9999\n\n  ; comment\nlinha sem igual\n");
    EXPECT_EQ(Get(f, "Servidor"), QString());
    EXPECT_EQ(Get(f, "Ano"), QString());
    EXPECT_EQ(Get(f, "PORTACON", QStringLiteral("3050")), QStringLiteral("3050"));
    EXPECT_EQ(Get(f, "linha sem igual", QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(Get(f, "Servidor", QStringLiteral("d"), "NOSECTION"), QStringLiteral("d"));
}

// Whatever is found where vyr.ini should be, the lookup answers at once: what is
// no regular file of at most IniFileMaxBytes reads as no file.
TEST_F(IniReader, OnlyARegularFileWithinTheBoundIsRead)
{
    const QByteArray ini = "[VYR]\nServidor=SRV\n";
    // "[VYR]\nServidor=SRV\n" is 19 bytes, so IniFileMaxBytes − 19 newlines make a file of exactly
    // the bound.
    const QByteArray padToBound = ini + QByteArray(qsizetype(vyr::IniFileMaxBytes) - ini.size(), '\n');
    struct Row {
        const char *name;
        std::function<QString()> make; // the path to read
        QString expected;
    };
    const Row rows[] = {
        {"missing", [this] { return dir.filePath(QStringLiteral("none.ini")); }, QStringLiteral("d")},
        {"a directory", [this] { return dir.path(); }, QStringLiteral("d")},
        {"a FIFO without a writer",
         [this] {
             const QString path = dir.filePath(QStringLiteral("fifo.ini"));
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             return path;
         },
         QStringLiteral("d")},
        {"a link to /dev/zero", [this] { return Link(QStringLiteral("/dev/zero")); }, QStringLiteral("d")},
        {"10 MB of garbage after a good start",
         [&] {
             // The key sits in the first bytes, yet the expected default shows a file past the
             // bound is refused whole, not read up to the bound.
             QByteArray garbage(10 * 1000 * 1000, '\0');
             for (qsizetype i = 0; i < garbage.size(); ++i)
                 garbage[i] = char((i * 7919) % 251);
             return Write(ini + garbage);
         },
         QStringLiteral("d")},
        {"exactly at the bound", [&] { return Write(padToBound); }, QStringLiteral("SRV")},
        {"one byte past the bound", [&] { return Write(padToBound + '\n'); }, QStringLiteral("d")},
        {"a link to a regular file is followed", [&] { return Link(Write(ini, QStringLiteral("shared.ini"))); },
         QStringLiteral("SRV")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // make() runs inside the loop, so each row's entry exists only from just before its own
        // lookup.
        EXPECT_EQ(Get(row.make(), "Servidor", QStringLiteral("d")), row.expected);
    }
}

TEST_F(IniReader, LineEndsCrLfLfAndLoneCr)
{
    // "B=2\rC=3" shows a lone CR ends a line, and "D=4" shows a last line without any line end is
    // still read.
    const QString f = Write("[VYR]\r\nA=1\r\nB=2\rC=3\nD=4");
    EXPECT_EQ(Get(f, "A"), QStringLiteral("1"));
    EXPECT_EQ(Get(f, "B"), QStringLiteral("2"));
    EXPECT_EQ(Get(f, "C"), QStringLiteral("3"));
    EXPECT_EQ(Get(f, "D"), QStringLiteral("4"));
}

TEST_F(IniReader, Encodings)
{
    // Every row encodes this same text, and each must decode to the value below, whose euro sign
    // lies outside Latin-1.
    const QString text = QStringLiteral("[VYR]\r\nK=Relatórios\\Ação €\r\n");
    const QString expected = QStringLiteral("Relatórios\\Ação €");
    struct Row {
        const char *name;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"UTF-16LE with BOM", QByteArray("\xFF\xFE", 2) + Utf16(text, QStringConverter::Utf16LE)},
        {"UTF-16BE with BOM", QByteArray("\xFE\xFF", 2) + Utf16(text, QStringConverter::Utf16BE)},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-8 without BOM", text.toUtf8()},
        // Not valid UTF-8: the bytes are WIN1252 (0x80 is the euro sign there).
        {"WIN1252", QByteArray("[VYR]\r\nK=Relat\xF3rios\\A\xE7\xE3o \x80\r\n")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString f = Write(row.bytes);
        EXPECT_EQ(Get(f, "K"), expected);
    }
    // One stray invalid byte turns the whole file to WIN1252, also its valid UTF-8 pairs.
    const QString mixed = Write("[VYR]\nA=\xC3\xA7\nB=\xE7\n");
    // The two bytes C3 A7 read as two WIN1252 characters, not as one UTF-8 ç.
    EXPECT_EQ(Get(mixed, "A"), QStringLiteral("Ã§"));
    EXPECT_EQ(Get(mixed, "B"), QStringLiteral("ç"));
    // Strict UTF-8: an overlong form or a cut sequence at the end is no UTF-8.
    EXPECT_EQ(Get(Write("[VYR]\nK=\xC0\xAF\n"), "K"), QStringLiteral("À¯"));
    // The cut sequence is at the very end of the file, and its two bytes become two WIN1252
    // characters.
    EXPECT_EQ(Get(Write("[VYR]\nK=\xE2\x82"), "K"), QStringLiteral("â‚"));
}

TEST_F(IniReader, ValuesAreCutTo2047Characters)
{
    const QByteArray exact(2047, 'x');
    const QByteArray longer = QByteArray(2047, 'y') + "TAIL";
    // LONG's value is 2051 characters; QUOTED adds a quote at each end.
    const QString f = Write("[VYR]\nEXACT=" + exact + "\nLONG=" + longer + "\nQUOTED=\"" + longer + "\"\n");
    EXPECT_EQ(Get(f, "EXACT"), QString::fromLatin1(exact));
    EXPECT_EQ(Get(f, "LONG"), QString(2047, u'y'));
    // The quotes are stripped before the cut: cutting first would keep the opening quote and 2046
    // y's.
    EXPECT_EQ(Get(f, "QUOTED"), QString(2047, u'y'));
    // Counted in characters, not bytes: 2047 two-byte UTF-8 letters stay whole.
    const QString accented(3000, u'ç');
    // 3000 ç's are 6000 UTF-8 bytes; the expected 2047 ç's, 4094 bytes, show the cut counts
    // characters.
    const QString g = Write("[VYR]\nK=" + accented.toUtf8() + "\n", QStringLiteral("u.ini"));
    EXPECT_EQ(Get(g, "K"), QString(2047, u'ç'));
}

TEST_F(IniReader, ReadsAfreshOnEveryCallButASnapshotDoesNot)
{
    const QString f = Write("[VYR]\nServidor=ANTES\n");
    // Read takes its copy now, before the file is rewritten below.
    const IniFile snapshot = IniFile::Read(f);
    EXPECT_EQ(Get(f, "Servidor"), QStringLiteral("ANTES"));
    // The rewrite reuses vyr.ini, truncating it, so the next lookup sees the new value only if it
    // rereads the file.
    Write("[VYR]\nServidor=DEPOIS\n");
    EXPECT_EQ(Get(f, "Servidor"), QStringLiteral("DEPOIS"));
    EXPECT_EQ(snapshot.Value(QStringLiteral("VYR"), QStringLiteral("Servidor")), QStringLiteral("ANTES"));
}

TEST(IniFileParse, SectionHeaderTrimmedAndTextAfterItIgnored)
{
    // "[SEM FECHO" has no ']': a key line of [VYR], whose later K is its second.
    const IniFile ini = IniFile::Parse("[ VYR ] ; the suite\nK=1\n[SEM FECHO\nK=2\n");
    EXPECT_EQ(ini.Value(QStringLiteral("VYR"), QStringLiteral("K")), QStringLiteral("1"));
    EXPECT_EQ(ini.Value(QStringLiteral("SEM FECHO"), QStringLiteral("K")), std::nullopt);
    // Value gives nullopt for an absent key, not a default.
    EXPECT_EQ(ini.Value(QStringLiteral("VYR"), QStringLiteral("X")), std::nullopt);
}
