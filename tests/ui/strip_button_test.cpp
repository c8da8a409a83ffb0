// The strip's bitmap buttons under real key events: Enter presses them as Space does.
#include "ui/strip_button.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vyr {
namespace {

// Tests TStripButton under real key events. Return, keypad Enter and Space push the button down on
// key press and emit clicked only on release, the way QAbstractButton handles Space. Letters, Tab
// and Escape leave it up and never click it. SetUp shows, activates and focuses the button so that
// QTest's key events reach it.
class StripButtonKeys : public testing::Test {
protected:
    void SetUp() override
    {
        button.resize(100, 31);
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
        button.activateWindow();
        button.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return button.hasFocus(); }));
    }

    TStripButton button{ButtonPicture::Sair, QStringLiteral("&Sair"), nullptr};
};

TEST_F(StripButtonKeys, EnterReturnAndSpacePressOnTheKeyAndClickOnItsRelease)
{
    const struct {
        const char *name;
        Qt::Key key;
    } cases[] = {
        {"Return", Qt::Key_Return},
        {"Enter of the keypad", Qt::Key_Enter},
        {"Space", Qt::Key_Space},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new spy for each key, so every case counts its clicks from zero.
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::keyPress(&button, c.key);
        EXPECT_TRUE(button.isDown());
        EXPECT_EQ(clicked.count(), 0);
        QTest::keyRelease(&button, c.key);
        EXPECT_FALSE(button.isDown());
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST_F(StripButtonKeys, OtherKeysDoNotPressIt)
{
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape}) {
        // keyClick sends both press and release, so a key that pressed the button would also click
        // it.
        QTest::keyClick(&button, key);
        EXPECT_FALSE(button.isDown());
    }
    EXPECT_EQ(clicked.count(), 0);
}

} // namespace
} // namespace vyr
