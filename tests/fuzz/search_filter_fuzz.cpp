// The WHERE clause over any typed text, read back as the server reads it (after the
// connection's code page) with our own literal scanner: it is always the one fixed
// statement shape, its literals all close, the last holds exactly the typed text
// between the LIKE wildcards and each word literal is a blank-free piece of it.
#include "catalogue/search_filter.h"
#include "platform/text.h"
#include "platform/win1252.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/sql_literals.h"

#include <QRegularExpression>

namespace {

QString AsSent(const QString &text)
{
    return vyr::FromWin1252(vyr::ToWin1252(text));
}

const QRegularExpression &StatementShape()
{
    static const QRegularExpression shape(QStringLiteral(
        "^ WHERE \\(  DESCRMENU_MNU CONTAINING \\?( OR DESCRMENU_MNU CONTAINING \\?)*"
        " OR LOCALIZADOR_MNU LIKE \\?\\)$"));
    return shape;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString box = vyr::fuzz::Utf16Units(data, size);
    const QString typed = vyr::Trim(box);
    const QString filter = vyr::MontaFiltro(box);
    if (typed.isEmpty()) {
        FUZZ_CHECK(filter.isEmpty());
        return 0;
    }

    const vyr::test::SqlLiterals scan = vyr::test::ScanSqlLiterals(AsSent(filter));
    FUZZ_CHECK(scan.closed);
    FUZZ_CHECK(StatementShape().match(scan.outside).hasMatch());
    FUZZ_CHECK(scan.texts.size() >= 2);
    FUZZ_CHECK(scan.texts.back() == AsSent(u'%' + typed + u'%'));
    const QString sentText = AsSent(typed);
    for (qsizetype i = 0; i + 1 < scan.texts.size(); ++i) {
        const QString &word = scan.texts.at(i);
        FUZZ_CHECK(!word.isEmpty() && !word.contains(u' '));
        FUZZ_CHECK(sentText.contains(word));
    }
    return 0;
}
