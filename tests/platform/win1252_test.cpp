/*
 * Tests the Windows-1252 codec in both directions. Latin-1 and the 0x80–0x9F block encode to one
 * byte each, unmappable characters become '?', and all 256 bytes decode to 256 characters that
 * encode back to the same bytes.
 */
#include "platform/win1252.h"

#include <gtest/gtest.h>

using vyr::FromWin1252;
using vyr::ToWin1252;

TEST(Win1252, EncodesLatin1AndTheEuroBlock)
{
    EXPECT_EQ(ToWin1252(QStringLiteral("Ação €‰Ÿ")), QByteArray("A\xe7\xe3o \x80\x89\x9f"));
}

TEST(Win1252, UnmappableCharactersBecomeQuestionMarksNeverQuotes)
{
    // Fullwidth and modifier apostrophes and a character outside the BMP.
    EXPECT_EQ(ToWin1252(QStringLiteral("\uFF07\u02BC\u2032")), QByteArray("???"));
    // The emoji is a surrogate pair inside QString, yet it yields a single '?'.
    EXPECT_EQ(ToWin1252(QString::fromUcs4(U"a\U0001F600b")), QByteArray("a?b"));
    // A plain ASCII apostrophe passes through unchanged.
    EXPECT_EQ(ToWin1252(QStringLiteral("D'OESTE")), QByteArray("D'OESTE"));
}

TEST(Win1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString decoded = FromWin1252(all);
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(decoded.at(0x80), QChar(0x20AC));
    EXPECT_EQ(decoded.at(0xE7), QChar(0xE7));
    // Encoding the decoded text must give back every byte, so no two bytes may decode to the same
    // character.
    EXPECT_EQ(ToWin1252(decoded), all);
}
