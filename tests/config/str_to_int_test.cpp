/*
 * Pins down vyr::StrToInt. Plain decimal text with an optional sign and leading zeros converts
 * across the whole 32-bit range. Every other input throws vyr::Erro, with a message that quotes
 * the text as given: spaces, a lone sign, hex, a fraction, values out of range and non-ASCII
 * digits.
 */
#include "config/str_to_int.h"

#include "platform/error.h"

#include <gtest/gtest.h>

TEST(StrToInt, DecimalWholeNumbers)
{
    EXPECT_EQ(vyr::StrToInt(QStringLiteral("2015")), 2015);
    EXPECT_EQ(vyr::StrToInt(QStringLiteral("-7")), -7);
    EXPECT_EQ(vyr::StrToInt(QStringLiteral("+7")), 7);
    EXPECT_EQ(vyr::StrToInt(QStringLiteral("007")), 7);
    EXPECT_EQ(vyr::StrToInt(QStringLiteral("2147483647")), 2147483647);
    // The value is written as -2147483647 - 1 because the literal 2147483648 does not fit in int
    // before it is negated.
    EXPECT_EQ(vyr::StrToInt(QStringLiteral("-2147483648")), -2147483647 - 1);
}

TEST(StrToInt, AnythingElseRaisesTheConversionError)
{
    for (const char *text : {"", " 1", "1 ", "-", "+", "12a", "0x10", "2147483648", "-2147483649",
                             "99999999999999999999", "1.0", "١٢"}) {
        SCOPED_TRACE(text);
        const QString t = QString::fromUtf8(text);
        try {
            vyr::StrToInt(t);
            ADD_FAILURE() << "converted";
        } catch (const vyr::Erro &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'") + t + QStringLiteral("' is not a valid integer value"));
        }
    }
}
