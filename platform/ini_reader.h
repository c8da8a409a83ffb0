#pragma once
// Our private-profile reader: reads the suite's INI files the way the Windows
// reader does, so one vyr.ini serves both platforms. QSettings is no substitute:
// on Unix its keys are case-sensitive, it eats the '\' of "C:\VYR7\" and turns
// commas into lists.
//
// Rules:
// - the file is read afresh on every lookup (IniFile::Read snapshots it once);
// - a UTF-16LE, UTF-16BE or UTF-8 byte-order mark decides the encoding; without one
//   the bytes are UTF-8 when they are valid UTF-8, WIN1252 otherwise;
// - lines end at CR LF, LF or CR; blank lines and lines starting with ';' are ignored,
//   and so is any line that is neither a [section] header nor holds a '=';
// - section and key names match ignoring the case of the letters a to z only;
//   the first matching key, in file order, wins;
// - key=value is split at the first '='; key and value are trimmed; one matching
//   pair of quotes ("..." or '...') around the value is removed;
// - an absent key gives the caller's default, a present key with nothing after
//   '=' gives the empty text; a value is cut to its first 2047 characters.
// A missing or unreadable file reads as an empty one: every key takes its default.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace vyr {

// Longest value the reader hands back (the platform reader's buffer of 2048 less the NUL).
inline constexpr qsizetype IniValueMax = 2047;

class IniFile {
public:
    IniFile() = default;

    // Reads and parses the file now; later edits of the file are not seen.
    static IniFile Read(const QString &iniFile);
    static IniFile Parse(const QByteArray &bytes);

    // The value of the first `key` in a section `section`, or nothing when absent.
    std::optional<QString> Value(const QString &section, const QString &key) const;
    QString Value(const QString &section, const QString &key, const QString &defaultValue) const;

private:
    struct Entry {
        QString section; // upper-cased a-z, to compare
        QString key;     // upper-cased a-z, to compare
        QString value;   // trimmed, unquoted, cut
    };
    std::vector<Entry> m_entries;
};

// The text of an INI file's bytes, after the encoding rules above.
QString DecodeIniText(const QByteArray &bytes);

// One lookup, reading the file afresh.
QString GetPrivateProfileString(const QString &section, const QString &key,
                                const QString &defaultValue, const QString &iniFile);

} // namespace vyr
