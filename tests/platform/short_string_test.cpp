/*
 * Checks the ShortString layout: a length byte, then at most 255 Windows-1252 bytes, with
 * characters the encoding lacks stored as '?'. The tests build values from QString and from
 * QByteArray, and cover the cut at 255, the empty default, and equality that compares the stored
 * bytes exactly, including case and embedded NULs.
 */
#include "platform/short_string.h"

#include <gtest/gtest.h>

namespace {

using vyr::ShortString;

TEST(ShortString, IsALengthByteAndWin1252Bytes)
{
    const ShortString s(QStringLiteral("Ação €"));
    EXPECT_EQ(s.length(), 6);
    // data() points at the length byte itself, so the text starts at data() + 1.
    EXPECT_EQ(s.data()[0], 6);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(s.data() + 1), 6), QByteArray("A\xE7\xE3o \x80"));
    EXPECT_EQ(s.toQString(), QStringLiteral("Ação €"));
}

TEST(ShortString, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ShortString(QStringLiteral("a\u4E2Db")).bytes(), QByteArray("a?b"));
}

TEST(ShortString, IsCutTo255Bytes)
{
    const ShortString s(QString(300, u'x'));
    EXPECT_EQ(s.length(), 255);
    EXPECT_EQ(s.data()[0], 255);
    EXPECT_EQ(s.bytes(), QByteArray(255, 'x'));
    // A byte array one past the limit is cut the same way as a QString of 300 characters.
    EXPECT_EQ(ShortString(QByteArray(256, 'y')).length(), 255);
}

TEST(ShortString, EmptyByDefault)
{
    EXPECT_TRUE(ShortString().isEmpty());
    EXPECT_EQ(ShortString().data()[0], 0);
    // A null QString builds the same value as the default constructor: length 0, no bytes.
    EXPECT_EQ(ShortString(), ShortString(QString()));
}

TEST(ShortString, ComparesByteForByte)
{
    EXPECT_EQ(ShortString(QByteArray("abc")), ShortString(QStringLiteral("abc")));
    EXPECT_NE(ShortString(QByteArray("ab")), ShortString(QByteArray("abc")));
    EXPECT_NE(ShortString(QByteArray("ab")), ShortString(QByteArray("aB")));
    // The comparison works on bytes, so there is no case folding beyond plain ASCII either.
    EXPECT_NE(ShortString(QByteArray("\xE7")), ShortString(QByteArray("\xC7"))); // ç, Ç
    // Embedded NUL bytes count as data, not as terminators, on both sides of the comparison.
    EXPECT_EQ(ShortString(QByteArray("a\0b", 3)), ShortString(QByteArray("a\0b", 3)));
    EXPECT_NE(ShortString(QByteArray("a\0b", 3)), ShortString(QByteArray("a\0c", 3)));
}

} // namespace
