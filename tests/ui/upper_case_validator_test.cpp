// The search box's upper case: in place, one character for one, one change per edit.
#include "ui/upper_case_validator.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vyr {
namespace {

TEST(UpperCaseValidator, InPlaceOneForOne)
{
    TUpperCaseValidator v;
    QString text = QStringLiteral("açaí ßx 1'a");
    int pos = 3;
    EXPECT_EQ(v.validate(text, pos), QValidator::Acceptable);
    // ß has no one-character capital and stays; the length never changes.
    EXPECT_EQ(text, QStringLiteral("AÇAÍ ßX 1'A"));
    EXPECT_EQ(pos, 3);
}

TEST(UpperCaseValidator, TypingInTheMiddleKeepsTheCursorAndChangesOnce)
{
    QLineEdit box;
    box.setValidator(new TUpperCaseValidator(&box));
    box.setText(QStringLiteral("abcd"));
    EXPECT_EQ(box.text(), QStringLiteral("ABCD"));
    box.setCursorPosition(2);
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    QTest::keyClick(&box, Qt::Key_X, Qt::NoModifier);   // types "x"
    EXPECT_EQ(box.text(), QStringLiteral("ABXCD"));
    EXPECT_EQ(box.cursorPosition(), 3);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toString(), QStringLiteral("ABXCD"));
}

} // namespace
} // namespace vyr
