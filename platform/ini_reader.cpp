/*
 * Turns the bytes of an INI file into sections of keyed entries and answers lookups on them. Read
 * loads the file's bytes and hands them to Parse. Parse decodes them with DecodeIniText and splits
 * them into lines; each header line starts a new Section, and each other line becomes an Entry of
 * the last section. Value searches the first section whose upper-cased name matches, then that
 * section's first entry for the key. GetPrivateProfileString runs Read and Value on every call, so
 * nothing is kept between lookups.
 */
#include "ini_reader.h"

#include "platform/bounded_file.h"
#include "platform/text.h"
#include "platform/win1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <fcntl.h>

namespace vyr {
namespace {

bool StartsWithBytes(const QByteArray &bytes, std::initializer_list<unsigned char> prefix)
{
    // The size check comes before any at(), so indexing stays in range; empty bytes give false for
    // every prefix.
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : prefix)
        if (static_cast<unsigned char>(bytes.at(i++)) != b)
            return false;
    return true;
}

// Decodes the whole block in one call; the error state is not inspected here, so a bad sequence
// still yields text.
QString Decode(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// Lines end at CR LF, LF or a lone CR.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // CR LF counts as one break: skipping the LF keeps it from making an empty line.
            // "a\r\nb" gives "a","b", while "a\r\rb" gives "a","","b".
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // Text after the last break is a line of its own; a trailing break adds no empty line, so
    // "a\n" gives just "a".
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QString Unquote(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        // Only a matching pair is removed: "'x" and "x' stay as they are, and a single quote
        // character (size 1) is kept.
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// A NUL ends a name or a value, as it ends the platform reader's strings.
QString UpToNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString NameOf(const QString &text)
{
    // The NUL cut comes before the trim, so "ab \0cd" gives "AB".
    return UpperAZ(Trim(UpToNul(text)));
}

// The section name of a header line, or nothing when the line is no header.
std::optional<QString> HeaderName(const QString &line)
{
    // Parse passes only non-empty trimmed lines, so front() always has a character to read.
    if (line.front() != u'[')
        return std::nullopt;
    // The last ']' closes the name, so "[a]b]" names section "A]B"; anything after it on the line
    // is ignored.
    const qsizetype close = line.lastIndexOf(u']');
    if (close < 0)
        return std::nullopt;
    // "[]" gives an empty section name, which a lookup of the empty name finds.
    return NameOf(line.mid(1, close - 1));
}

QString CutToMax(const QString &value)
{
    return value.size() > IniValueMax ? value.left(IniValueMax) : value;
}

} // namespace

QString DecodeIniText(const QByteArray &bytes)
{
    // The byte-order marks are tested before the UTF-8 attempt, and the mark itself is dropped
    // before decoding.
    if (StartsWithBytes(bytes, {0xFF, 0xFE}))
        return Decode(QStringConverter::Utf16LE, bytes.mid(2));
    if (StartsWithBytes(bytes, {0xFE, 0xFF}))
        return Decode(QStringConverter::Utf16BE, bytes.mid(2));
    if (StartsWithBytes(bytes, {0xEF, 0xBB, 0xBF}))
        return Decode(QStringConverter::Utf8, bytes.mid(3));

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Any invalid sequence anywhere sends the whole file to WIN1252. A file of plain ASCII is
    // valid UTF-8 and reads the same either way.
    if (!utf8.hasError())
        return text;
    // Files written by the suite's own tools on Windows are in the ANSI code page.
    return FromWin1252(bytes);
}

IniFile IniFile::Read(const QString &iniFile)
{
    // When the read yields no bytes, an empty IniFile is returned, so every lookup falls back to
    // its default.
    const std::optional<std::string> bytes =
        ReadRegularFile(AT_FDCWD, QFile::encodeName(iniFile).constData(), IniFileMaxBytes, Links::Follow);
    if (!bytes)
        return IniFile();
    return Parse(QByteArray::fromStdString(*bytes));
}

IniFile IniFile::Parse(const QByteArray &bytes)
{
    IniFile ini;
    const QStringList lines = SplitLines(DecodeIniText(bytes));
    for (const QString &raw : lines) {
        const QString line = Trim(raw);
        // The trim comes first, so an indented ';' line is a comment too.
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (const std::optional<QString> name = HeaderName(line)) {
            ini.m_sections.push_back(Section{*name, {}});
            continue;
        }
        // Key lines before the first header belong to no section and are dropped.
        if (ini.m_sections.empty())
            continue;
        std::vector<Entry> &entries = ini.m_sections.back().entries;
        const qsizetype eq = line.indexOf(u'=');
        // A line without '=' still makes an entry. Value returns nothing for it, and it hides any
        // later line with the same key.
        if (eq < 0)
            entries.push_back(Entry{NameOf(line), std::nullopt});
        else
            entries.push_back(Entry{NameOf(line.left(eq)), CutToMax(Unquote(Trim(UpToNul(line.mid(eq + 1)))))});
    }
    return ini;
}

std::optional<QString> IniFile::Value(const QString &section, const QString &key) const
{
    const QString wantedSection = UpperAZ(section);
    // find_if stops at the first matching section, so a later section with the same name is never
    // searched.
    const auto found = std::find_if(m_sections.begin(), m_sections.end(),
                                    [&](const Section &s) { return s.name == wantedSection; });
    if (found == m_sections.end())
        return std::nullopt;
    const QString wantedKey = UpperAZ(key);
    // The first entry with the key decides, even when it has no value.
    for (const Entry &e : found->entries)
        if (e.key == wantedKey)
            return e.value;
    return std::nullopt;
}

QString IniFile::Value(const QString &section, const QString &key, const QString &defaultValue) const
{
    // The default is cut like a file value, so a 3000-character default comes back as its first
    // 2047 characters.
    return Value(section, key).value_or(CutToMax(defaultValue));
}

QString GetPrivateProfileString(const QString &section, const QString &key,
                                const QString &defaultValue, const QString &iniFile)
{
    return IniFile::Read(iniFile).Value(section, key, defaultValue);
}

} // namespace vyr
