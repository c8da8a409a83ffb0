/*
 * Tests two text helpers. Trim strips every character up to U+0020 from both ends and leaves inner
 * ones. UpperAZ upper-cases only ASCII a to z.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

using vyr::Trim;
using vyr::UpperAZ;

TEST(Trim, RemovesBlanksAndControlCharactersAtBothEndsOnly)
{
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\nABC DE\x01 \x1f")), QStringLiteral("ABC DE"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(Trim(QString()), QString());
    // U+00A0 is above U+0020: kept, unlike QString::trimmed.
    EXPECT_EQ(Trim(QStringLiteral("\u00A0X\u00A0")), QStringLiteral("\u00A0X\u00A0"));
}

TEST(UpperAZ, TouchesTheLettersAToZOnly)
{
    EXPECT_EQ(UpperAZ(QStringLiteral("brundela7.exe")), QStringLiteral("BRUNDELA7.EXE"));
    // Accented letters and ß stay as they are, unlike with QString::toUpper.
    EXPECT_EQ(UpperAZ(QStringLiteral("ação ß é ÿ")), QStringLiteral("AçãO ß é ÿ"));
}
