// The window's keyboard: Esc from any control, Alt+S and Alt+E.
#include "tests/ui/window_fixture.h"

#include <QSignalSpy>

namespace vyr::test {
namespace {

// Every test starts from the same state: the window open over the three-module catalogue (six
// rows), the data set active, the window active and the focus in msk01.
class Keyboard : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        MakeCatalogue(ThreeModules());
        Open();
        ASSERT_TRUE(window->cdsAjuda()->Active());
        window->activateWindow();
        // Waits until the window is active before any key is sent, because the Alt+S and Alt+E
        // keys below are expected to reach the window's buttons as shortcuts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->msk01->setFocus();
    }
};

TEST_F(Keyboard, EscClearsTextAndBringsBackTheWholeCatalogue)
{
    window->msk01->setText(QStringLiteral("ABC"));
    // The text ABC filters the catalogue down to no rows, so six rows after Esc can only come from
    // the reload.
    ASSERT_EQ(RowCount(), 0);
    // Counts the data set's opened signals, so a reload shows up as exactly one more.
    QSignalSpy reloads(window->cdsAjuda(), &TClientDataSet::opened);
    QTest::keyClick(window->msk01, Qt::Key_Escape);
    EXPECT_EQ(window->msk01->text(), QString());
    EXPECT_EQ(reloads.size(), 1);
    EXPECT_EQ(RowCount(), 6);
    EXPECT_EQ(terminations, 0);
}

TEST_F(Keyboard, EscOnAnEmptyOrBlankBoxEndsTheProgram)
{
    // With an empty box, Esc ends the program instead of reloading.
    QTest::keyClick(window->msk01, Qt::Key_Escape);
    EXPECT_EQ(terminations, 1);

    // Two blanks count as empty: Esc ends the program and leaves the text as it was rather than
    // clearing it.
    window->msk01->setText(QStringLiteral("  "));
    QTest::keyClick(window->msk01, Qt::Key_Escape);
    EXPECT_EQ(terminations, 2);
    EXPECT_EQ(window->msk01->text(), QStringLiteral("  "));
}

TEST_F(Keyboard, EscFromTheGridActsOncePerPress)
{
    window->msk01->setText(QStringLiteral("PEDIDOS"));
    window->DBGrid2->setFocus();
    ASSERT_TRUE(window->DBGrid2->hasFocus());
    QSignalSpy reloads(window->cdsAjuda(), &TClientDataSet::opened);
    QTest::keyClick(window->DBGrid2, Qt::Key_Escape);
    EXPECT_EQ(window->msk01->text(), QString());
    EXPECT_EQ(reloads.size(), 1);
    EXPECT_EQ(terminations, 0);   // had it acted twice, the second Esc would have ended it

    QTest::keyClick(window->DBGrid2, Qt::Key_Escape);
    EXPECT_EQ(terminations, 1);
}

TEST_F(Keyboard, EscFromAButtonAndFromAPane)
{
    // Esc is handled the same way whether the focus is on a button or on a memo pane.
    window->BtnProximo->setFocus();
    QTest::keyClick(window->BtnProximo, Qt::Key_Escape);
    EXPECT_EQ(terminations, 1);
    window->DBMemo1->setFocus();
    QTest::keyClick(window->DBMemo1, Qt::Key_Escape);
    EXPECT_EQ(terminations, 2);
}

TEST_F(Keyboard, OtherKeysDoNothing)
{
    // Enter runs Executa now (search_feedback_test); these still end nothing.
    QTest::keyClick(window->msk01, Qt::Key_F1);
    QTest::keyClick(window->msk01, Qt::Key_Tab);
    EXPECT_EQ(terminations, 0);
}

TEST_F(Keyboard, AltSEndsTheProgramLikeSair)
{
    QSignalSpy clicks(window->BtnSair, &QAbstractButton::clicked);
    QTest::keyClick(window->msk01, Qt::Key_S, Qt::AltModifier);
    // Waits up to a second rather than checking at once, so the shortcut's click is not assumed to
    // have run inside keyClick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return terminations == 1; }, 1000));
    EXPECT_EQ(clicks.size(), 1);
    // The Alt+S press must not have typed an S into the box.
    EXPECT_EQ(window->msk01->text(), QString());
}

TEST_F(Keyboard, AltEClicksExecuta)
{
    // Only the click is of interest here: the Execute action itself is not run.
    QObject::disconnect(window->BtnConfirma, &QAbstractButton::clicked, window.get(), nullptr);
    QSignalSpy clicks(window->BtnConfirma, &QAbstractButton::clicked);
    QTest::keyClick(window->msk01, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.size() == 1; }, 1000));
    EXPECT_EQ(terminations, 0);
}

TEST_F(Keyboard, SairClickEndsTheProgram)
{
    // A plain mouse click on BtnSair ends the program, just as Alt+S does.
    QTest::mouseClick(window->BtnSair, Qt::LeftButton);
    EXPECT_EQ(terminations, 1);
}

} // namespace
} // namespace vyr::test
