#pragma once
// A small reader of SQL string literals, our own, to check what a statement holds
// without trusting the code that built it: '...' is a literal, '' inside one is a
// quote, everything else is statement text.
#include <QString>
#include <QStringList>

namespace vyr::test {

struct SqlLiterals {
    bool closed = true;   // false when the statement ends inside a literal
    QStringList texts;    // each literal's text, its doubled quotes read as one
    QString outside;      // the statement with each literal replaced by '?'
};

inline SqlLiterals ScanSqlLiterals(const QString &sql)
{
    SqlLiterals scan;
    qsizetype i = 0;
    while (i < sql.size()) {
        if (sql.at(i) != u'\'') {
            scan.outside += sql.at(i++);
            continue;
        }
        QString text;
        scan.closed = false;
        for (++i; i < sql.size(); ++i) {
            if (sql.at(i) != u'\'') {
                text += sql.at(i);
            } else if (i + 1 < sql.size() && sql.at(i + 1) == u'\'') {
                text += u'\'';
                ++i;
            } else {
                scan.closed = true;
                ++i;
                break;
            }
        }
        scan.texts.append(text);
        scan.outside += u'?';
    }
    return scan;
}

} // namespace vyr::test
