// The status bar and its refresh timer.
#include "tests/ui/window_fixture.h"

#include <QMessageBox>
#include <QTimer>

namespace vyr::test {
namespace {

TEST_F(WindowFixture, StatusWordClearedByTheNextTick)
{
    WriteIni(DeadPort());
    Open(QString());
    // The 500 ms refresh timer is already running right after Open, before any call to Atualiza.
    EXPECT_EQ(window->RefreshTimer()->interval(), 500);
    EXPECT_TRUE(window->RefreshTimer()->isActive());

    window->Atualiza(2);
    // Against the dead port, panel 0 shows a count of -1. Code 2 puts "OK" in panel 1.
    EXPECT_EQ(window->Sts->PanelText(0), QStringLiteral("Aplicações Abertas: -1"));
    EXPECT_EQ(window->Sts->PanelText(1), QStringLiteral("OK"));
    // 700 ms is longer than one 500 ms interval, so at least one tick falls inside the wait, and
    // that tick empties panel 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Sts->PanelText(1).isEmpty(); }, 700));

    // Codes 0 and 4 write two different words to panel 1. The next tick has not come yet, so each
    // word can be read at once.
    window->Atualiza(0);
    EXPECT_EQ(window->Sts->PanelText(1), QStringLiteral("Sem Responsta"));
    window->Atualiza(4);
    EXPECT_EQ(window->Sts->PanelText(1), QStringLiteral("Sem Respostas"));
}

TEST_F(WindowFixture, TimerTicksFromCreationAndWhileAModalBoxIsOpen)
{
    // The window is only constructed, never opened or shown.
    WriteIni(DeadPort());
    // Not shown yet: the timer already runs.
    window = std::make_unique<TFAjudaVyr>(QString(), Options());
    // Panel 0 can only be filled by a tick here, which shows the timer started in the constructor.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->Sts->PanelText(0).isEmpty(); }, 700));
    EXPECT_EQ(window->Sts->PanelText(0), QStringLiteral("Aplicações Abertas: -1"));

    QString seenWhileOpen = QStringLiteral("unset");
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("t"), QMessageBox::Ok);
    // A zero-delay shot runs inside the modal box's own event loop, after exec has started.
    QTimer::singleShot(0, [&] { window->Atualiza(3); });
    QTimer::singleShot(700, [&] {
        seenWhileOpen = window->Sts->PanelText(1);
        box.accept();
    });
    box.exec();
    // Panel 1 is empty when the box closes, so the timer kept ticking during the box's modal event
    // loop.
    EXPECT_EQ(seenWhileOpen, QString());
}

TEST(StatusBar, TwoPanels)
{
    TStatusBar bar;
    bar.resize(694, 19);
    EXPECT_EQ(bar.PanelRect(0).left(), 0);
    EXPECT_LE(bar.PanelRect(0).right(), 149);
    EXPECT_EQ(bar.PanelRect(1).left(), 150);
    // A 694-pixel-wide bar ends at x 693, so panel 1 runs from 150 to the last pixel.
    EXPECT_EQ(bar.PanelRect(1).right(), 693);
    bar.SetPanelText(1, QStringLiteral("OK"));
    EXPECT_EQ(bar.PanelText(1), QStringLiteral("OK"));
    // Asking for a panel that does not exist gives an empty string.
    EXPECT_EQ(bar.PanelText(2), QString());
}

} // namespace
} // namespace vyr::test
