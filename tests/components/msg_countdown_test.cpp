/*
 * Checks the countdown that rewrites a message window's caption each second. CountdownCaption
 * turns a caption and a number of seconds into that caption with a " - Ns" suffix. TMsgCountdown
 * applies it to a window's title on each tick, runs its end callback once and deletes the window
 * after the last tick.
 */
#include "components/msgdlg/msg_countdown.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

using vyr::CountdownCaption;

TEST(CountdownCaption, AppendsTheSecondsLeftToACaptionWithoutDash)
{
    EXPECT_EQ(CountdownCaption(QStringLiteral("Informação"), 4), QStringLiteral("Informação - 4s"));
}

TEST(CountdownCaption, RewritesOnlyTheNumberOnLaterTicks)
{
    EXPECT_EQ(CountdownCaption(QStringLiteral("Informação - 4s"), 3), QStringLiteral("Informação - 3s"));
    EXPECT_EQ(CountdownCaption(QStringLiteral("Informação - 10s"), 9), QStringLiteral("Informação - 9s"));
    // Negative seconds are written as they are, giving " - -1s".
    EXPECT_EQ(CountdownCaption(QStringLiteral("Informação - 0s"), -1), QStringLiteral("Informação - -1s"));
}

TEST(CountdownCaption, CutsAfterTheFirstDashAndOneCharacter)
{
    // A dash of the caption's own counts as well: the caption is cut there.
    EXPECT_EQ(CountdownCaption(QStringLiteral("Vyr-Ajuda"), 2), QStringLiteral("Vyr-A2s"));
    EXPECT_EQ(CountdownCaption(QStringLiteral("Fim-"), 1), QStringLiteral("Fim-1s"));
}

TEST(MsgCountdown, RewritesTheCaptionEachTickAndReleasesTheWindowAtTheLast)
{
    // A QPointer is needed because the countdown deletes the window, so each wait checks it before
    // touching the title.
    QPointer<QWidget> window = new QWidget;
    window->setWindowTitle(QStringLiteral("Aviso"));
    int ends = 0;
    new vyr::TMsgCountdown(window, 2, [&] { ++ends; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return window && window->windowTitle() == QStringLiteral("Aviso - 1s"); }, 5000));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
    EXPECT_EQ(ends, 1);
}

TEST(MsgCountdown, EndsAtTheFirstTickForZeroSeconds)
{
    QPointer<QWidget> window = new QWidget;
    int ends = 0;
    // The countdown is watched only through a QPointer, since it goes away with the window.
    auto *countdown = new vyr::TMsgCountdown(window, 0, [&] { ++ends; });
    QPointer<QObject> alive = countdown;
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(alive.isNull()); // gone with its window
}
