#pragma once
// Our private-profile reader: reads the suite's INI files the way the Windows
// reader does, so one vyr.ini serves both platforms. QSettings is no substitute:
// on Unix its keys are case-sensitive, it eats the '\' of "C:\VYR7\" and turns
// commas into lists.
//
// Rules:
// - the file is read afresh on every lookup (IniFile::Read snapshots it once);
// - only a regular file of at most IniFileMaxBytes is read, opened without
//   blocking; a FIFO, a device, a directory or a bigger file reads as no file
//   (vyr.ini may be a symbolic link to a shared file: the link is followed);
// - a UTF-16LE, UTF-16BE or UTF-8 byte-order mark decides the encoding; without one
//   the bytes are UTF-8 when they are valid UTF-8, WIN1252 otherwise;
// - lines end at CR LF, LF or CR; blank lines and lines starting with ';' are ignored;
// - a line starting with '[' and holding a ']' is a section header, whose name runs
//   to the last ']' of the line; a '[' line without ']' is no header but a key line
//   of the section it stands in;
// - only the first section of a name counts: a later section of the same name is
//   not searched;
// - key=value is split at the first '='; a line without '=' is a key with no value;
// - a NUL ends a name or a value; names and values are trimmed; one matching pair of
//   quotes ("..." or '...') around the value is removed;
// - section and key names match ignoring the case of the letters a to z only;
//   the first line of the key in the section decides: when it has a value, that
//   value (the empty text when nothing follows '='), when it has none, the
//   caller's default, as for an absent key;
// - a value is cut to its first 2047 characters.
// A missing or unreadable file reads as an empty one: every key takes its default.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace vyr {

// Longest value the reader hands back (the platform reader's buffer of 2048 less the NUL).
inline constexpr qsizetype IniValueMax = 2047;
// Largest file read; the suite's files are a few kilobytes.
inline constexpr std::size_t IniFileMaxBytes = 1024 * 1024;

class IniFile {
public:
    IniFile() = default;

    // Reads and parses the file now; later edits of the file are not seen.
    static IniFile Read(const QString &iniFile);
    static IniFile Parse(const QByteArray &bytes);

    // The value of the first `key` in the first section `section`; nothing when
    // absent or when that line has no '='.
    std::optional<QString> Value(const QString &section, const QString &key) const;
    QString Value(const QString &section, const QString &key, const QString &defaultValue) const;

private:
    struct Entry {
        QString key;                  // upper-cased a-z, to compare
        std::optional<QString> value; // trimmed, unquoted, cut; none without '='
    };
    struct Section {
        QString name; // upper-cased a-z, to compare
        std::vector<Entry> entries;
    };
    std::vector<Section> m_sections;
};

// The text of an INI file's bytes, after the encoding rules above.
QString DecodeIniText(const QByteArray &bytes);

// One lookup, reading the file afresh.
QString GetPrivateProfileString(const QString &section, const QString &key,
                                const QString &defaultValue, const QString &iniFile);

} // namespace vyr
