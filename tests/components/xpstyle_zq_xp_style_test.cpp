// The XP style component: which controls it hooks, the form queues, Active,
// SkipTag, the active-form-change chain and the hooks' lifetime.
#include "components/xpstyle/hook_window_proc.h"
#include "components/xpstyle/screen.h"
#include "components/xpstyle/tag.h"
#include "components/xpstyle/zq_xp_style.h"
#include "tests/components/counting_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

using vyr::Screen;
using vyr::THookWindowProc;
using vyr::TZqXPStyle;
using vyr::xp::test::Counting;

namespace {

// A control counts as hooked when THookWindowProc::Of finds a hook for it, and the tests check
// styling only through this.
bool Hooked(const QWidget *w) { return THookWindowProc::Of(w) != nullptr; }

// Shows the form and makes it the active one, as the platform does when a form
// is shown.
void Activate(QWidget &form)
{
    form.show();
    form.activateWindow();
    // An ASSERT in a void helper ends only the helper, so the calling test goes on after a failed
    // wait and its own expectations report the fault.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Every test leaves the screen without a handler.
class XPStyle : public ::testing::Test {
protected:
    // One test sets a handler that captures its locals by reference, so leaving it in place would
    // let a later activation call into a finished test.
    void TearDown() override { Screen().OnActiveFormChange = nullptr; }
};

// A form with one control of each kind and a few of no handled kind.
struct KindsForm {
    // Members start in declaration order, so form exists before the others use form.get(). Every
    // other control has a parent and goes with it.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QLineEdit *edit = new QLineEdit(form.get());
    QPlainTextEdit *memo = new QPlainTextEdit(form.get());
    QPushButton *button = new QPushButton(QStringLiteral("OK"), form.get());
    QCheckBox *check = new QCheckBox(form.get());
    QToolButton *speed = new QToolButton(form.get());
    QGroupBox *group = new QGroupBox(form.get());
    QLineEdit *inGroup = new QLineEdit(group);
    QListWidget *list = new QListWidget(form.get());
    QTabWidget *pages = new QTabWidget(form.get());
    // The page has no parent here: addTab in the constructor gives it one, and after that it is
    // destroyed with the tab control.
    QWidget *page = new QWidget;
    QLineEdit *onPage = new QLineEdit(page);
    QTableView *grid = new QTableView(form.get());
    QComboBox *combo = new QComboBox(form.get());
    QStatusBar *status = new QStatusBar(form.get());
    QLabel *label = new QLabel(form.get());
    QWidget *panel = new QWidget(form.get());

    KindsForm()
    {
        pages->addTab(page, QStringLiteral("Um"));
        // An editable combo has a line edit of Qt's own, which the test expects to stay unhooked.
        combo->setEditable(true);
    }
};

TEST_F(XPStyle, HooksTheHandledKindsAndLeavesTheRestAndTheirParts)
{
    KindsForm f;
    TZqXPStyle style(nullptr);
    style.StyleControls(f.form.get());
    for (QWidget *w : std::vector<QWidget *>{f.edit, f.memo, f.button, f.check, f.speed, f.group, f.inGroup, f.list,
                                             f.pages, f.onPage, f.grid, f.combo, f.status})
        EXPECT_TRUE(Hooked(w)) << w->metaObject()->className();
    for (QWidget *w : std::vector<QWidget *>{f.label, f.panel, f.page})
        EXPECT_FALSE(Hooked(w)) << w->metaObject()->className();
    // Qt's own parts of composite controls are no controls of the form.
    EXPECT_FALSE(Hooked(f.combo->lineEdit()));
    EXPECT_FALSE(Hooked(f.memo->viewport()));
    // 13 is the length of the hooked list above, so there is one hook per control and none for
    // Qt's parts.
    EXPECT_EQ(style.Hooks().size(), 13);
    // Styling also gives the tab control its own window colour.
    EXPECT_EQ(f.pages->palette().color(QPalette::Window), QColor(0xF8, 0xF7, 0xF6)) << "the page control's colour";
}

TEST_F(XPStyle, SkipTagLeavesATaggedPanelAndEverythingInsideIt)
{
    auto form = std::make_unique<QWidget>();
    auto *panel = new QGroupBox(form.get());
    auto *inside = new QLineEdit(panel);
    auto *deeper = new QWidget(panel);
    auto *deepest = new QLineEdit(deeper);
    auto *outside = new QLineEdit(form.get());
    // The tag goes on the group box only, and the checks below show that the skip covers its whole
    // subtree.
    vyr::SetTag(panel, 99);

    TZqXPStyle style(nullptr);
    style.SetSkipTag(99);
    style.StyleControls(form.get());
    EXPECT_FALSE(Hooked(panel));
    EXPECT_FALSE(Hooked(inside));
    // deepest sits two levels below the tagged panel, under a plain widget, and is still skipped.
    EXPECT_FALSE(Hooked(deepest));
    EXPECT_TRUE(Hooked(outside));

    // With SkipTag 0 nothing is skipped, a control whose Tag is 0 included.
    TZqXPStyle all(nullptr);
    EXPECT_EQ(all.SkipTag(), 0);
    // The panel's Tag is set to 0 so that the default SkipTag of 0 would match it if 0 were
    // compared. It is hooked all the same.
    vyr::SetTag(panel, 0);
    all.StyleControls(form.get());
    EXPECT_TRUE(Hooked(panel));
    EXPECT_TRUE(Hooked(inside));
    EXPECT_TRUE(Hooked(deepest));
}

TEST_F(XPStyle, StylingTwiceHooksNothingTwiceAndRepaintsOnlyWhatIsNotHooked)
{
    auto form = std::make_unique<QWidget>();
    form->resize(300, 200);
    auto *edit = new Counting<QLineEdit>(form.get());
    edit->setGeometry(10, 10, 100, 22);
    auto *label = new Counting<QLabel>(QStringLiteral("Texto"), form.get());
    label->setGeometry(10, 100, 100, 22);
    form->show();
    // The wait and processEvents let the first paints finish, so the counters reset below see only
    // the paints that styling causes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();

    TZqXPStyle style(nullptr);
    edit->paints = label->paints = 0;
    style.StyleControls(form.get());
    // The counts are read with no event processing in between, so each control is repainted during
    // the StyleControls call itself.
    EXPECT_EQ(edit->paints, 1);
    EXPECT_EQ(label->paints, 1);
    THookWindowProc *hook = THookWindowProc::Of(edit);
    ASSERT_NE(hook, nullptr);

    edit->paints = label->paints = 0;
    style.StyleControls(form.get());
    // The second walk keeps the first hook object instead of replacing it.
    EXPECT_EQ(THookWindowProc::Of(edit), hook);
    EXPECT_EQ(style.Hooks().size(), 1);
    EXPECT_EQ(edit->paints, 0) << "already hooked: not repainted";
    EXPECT_EQ(label->paints, 1) << "of no handled kind: repainted on every walk";

    // Another style finds the control hooked too.
    TZqXPStyle other(nullptr);
    other.StyleControls(form.get());
    // A control that already has a hook, here from the first style, is left to it: a second style
    // adds no hook of its own.
    EXPECT_TRUE(other.Hooks().isEmpty());
}

TEST_F(XPStyle, FormsCreatedLaterAreQueuedAndStyledWhenTheyBecomeActive)
{
    TZqXPStyle style(nullptr);
    auto form = std::make_unique<QWidget>();
    auto *edit = new QLineEdit(form.get());
    // No call to the style is needed. Creating a top-level widget while the style exists queues it
    // in both lists.
    EXPECT_EQ(style.FormList(), QList<QObject *>{form.get()});
    EXPECT_EQ(style.FormMenuList(), QList<QObject *>{form.get()});
    EXPECT_FALSE(Hooked(edit));

    Activate(*form);
    EXPECT_TRUE(Hooked(edit));
    // Activation styles the form and takes it off FormList. FormMenuList is not checked here.
    EXPECT_TRUE(style.FormList().isEmpty());

    // Pop-ups and child widgets are no forms.
    QMenu popup;
    QWidget child(form.get());
    // Neither the popup menu nor the child widget is queued.
    EXPECT_TRUE(style.FormList().isEmpty());
}

TEST_F(XPStyle, AFormDestroyedBeforeItWasActivatedLeavesBothQueues)
{
    TZqXPStyle style(nullptr);
    auto first = std::make_unique<QWidget>();
    auto second = std::make_unique<QWidget>();
    EXPECT_EQ(style.FormList().size(), 2);
    first.reset();
    EXPECT_EQ(style.FormList(), QList<QObject *>{second.get()});
    EXPECT_EQ(style.FormMenuList(), QList<QObject *>{second.get()});
    second.reset();
    EXPECT_TRUE(style.FormList().isEmpty());
    EXPECT_TRUE(style.FormMenuList().isEmpty());
}

TEST_F(XPStyle, ASecondInsertionNoticeTakesTheFormOffBothQueues)
{
    TZqXPStyle style(nullptr);
    auto form = std::make_unique<QWidget>();
    auto other = std::make_unique<QWidget>();
    // A notice for a form that is already queued takes it off the queues rather than adding it
    // twice.
    style.Notification(form.get(), vyr::opInsert);
    EXPECT_EQ(style.FormList(), QList<QObject *>{other.get()});
    EXPECT_EQ(style.FormMenuList(), QList<QObject *>{other.get()});
    // A third one queues it again, at the end.
    style.Notification(form.get(), vyr::opInsert);
    EXPECT_EQ(style.FormList(), (QList<QObject *>{other.get(), form.get()}));
}

TEST_F(XPStyle, ActiveOffKeepsHooksAndQueuesNoNewFormsOnStylesEveryFormAgain)
{
    auto old = std::make_unique<QWidget>();
    auto *oldEdit = new QLineEdit(old.get());
    TZqXPStyle style(nullptr);
    // old was created before the style, so only StyleAllForms reaches it.
    style.StyleAllForms();
    ASSERT_TRUE(Hooked(oldEdit));

    style.SetActive(false);
    EXPECT_TRUE(Hooked(oldEdit)) << "hooks stay";
    auto later = std::make_unique<QWidget>();
    auto *laterEdit = new QLineEdit(later.get());
    EXPECT_TRUE(style.FormList().isEmpty()) << "not queued while inactive";
    Activate(*later);
    // While inactive, activating a form does not style it either.
    EXPECT_FALSE(Hooked(laterEdit));

    // Turning the style back on styles every form that exists, not only the queued ones, since
    // later was never queued.
    style.SetActive(true);
    EXPECT_TRUE(Hooked(laterEdit)) << "every form that exists is styled";
    EXPECT_TRUE(Hooked(oldEdit));
}

TEST_F(XPStyle, AQueuedFormDestroyedWhileInactiveStillLeavesTheQueue)
{
    TZqXPStyle style(nullptr);
    auto form = std::make_unique<QWidget>();
    ASSERT_EQ(style.FormList().size(), 1);
    style.SetActive(false);
    form.reset();
    // Removal on destruction goes on while the style is inactive, so no queue keeps a pointer to a
    // deleted form.
    EXPECT_TRUE(style.FormList().isEmpty());
    EXPECT_TRUE(style.FormMenuList().isEmpty());
}

TEST_F(XPStyle, ThePreviousActiveFormHandlerRunsFirst)
{
    std::vector<std::pair<QObject *, bool>> calls; // sender, edit hooked at that moment
    QLineEdit *edit = nullptr;
    // The handler is installed before the style is built, so the style finds it as the previous
    // one and chains to it.
    Screen().OnActiveFormChange = [&](QObject *sender) { calls.emplace_back(sender, Hooked(edit)); };
    {
        TZqXPStyle style(nullptr);
        auto form = std::make_unique<QWidget>();
        edit = new QLineEdit(form.get());
        Activate(*form);
        ASSERT_EQ(calls.size(), 1u);
        // The handler gets the Screen object as sender, not the form.
        EXPECT_EQ(calls[0].first, &Screen());
        EXPECT_FALSE(calls[0].second) << "the previous handler ran before the form was styled";
        EXPECT_TRUE(Hooked(edit));
        // edit is cleared before the form is destroyed at the end of the block, so the later call
        // to the handler does not read a deleted control.
        edit = nullptr;
    }
    // Gone with the style: the previous handler is back.
    auto again = std::make_unique<QWidget>();
    Activate(*again);
    // The handler ran a second time after the style was gone, which shows the chain was undone
    // when the style was destroyed.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(XPStyle, MenusOfQueuedFormsAreStyledAtTheNextTurnOfTheLoop)
{
    TZqXPStyle style(nullptr);
    auto form = std::make_unique<QWidget>();
    auto *bar = new QMenuBar(form.get());
    QMenu *file = bar->addMenu(QStringLiteral("&Arquivo"));
    QAction *open = file->addAction(QStringLiteral("Abrir"));
    auto *tagged = new QMenu(form.get());
    vyr::SetTag(tagged, 99);
    style.SetSkipTag(99);
    // The form with the menu bar and the tagged menu is queued for menu styling.
    ASSERT_EQ(style.FormMenuList().size(), 1);

    // The menu styling is deferred, and this turn of the event loop runs it.
    QApplication::processEvents();
    EXPECT_TRUE(style.FormMenuList().isEmpty());
    // Each menu item is linked to the style that owns it.
    EXPECT_EQ(TZqXPStyle::MenuItemOwner(file->menuAction()), &style);
    EXPECT_EQ(TZqXPStyle::MenuItemOwner(open), &style) << "sub-items too";
    EXPECT_NE(bar->style(), QApplication::style()) << "owner-drawn";
    EXPECT_NE(file->style(), QApplication::style()) << "the submenu too";
    EXPECT_EQ(tagged->style(), QApplication::style()) << "skipped by its Tag";
    // Styling leaves the item visible.
    EXPECT_TRUE(file->menuAction()->isVisible());
}

TEST_F(XPStyle, GoingFirstTheStyleUnhooksEveryControlAndGivesMenusTheirStyleBack)
{
    auto form = std::make_unique<QWidget>();
    auto *edit = new QLineEdit(form.get());
    auto *menu = new QMenu(form.get());
    {
        TZqXPStyle style(nullptr);
        style.StyleAllForms();
        ASSERT_TRUE(Hooked(edit));
        // A menu under a form gets a style other than the application's while the style exists.
        ASSERT_NE(menu->style(), QApplication::style());
    }
    EXPECT_FALSE(Hooked(edit));
    // Destroying the style gives the menu back the application style.
    EXPECT_EQ(menu->style(), QApplication::style());
    // The control keeps working without the hook.
    QTest::keyClicks(edit, QStringLiteral("abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    // grab repaints the form without hooks, and the result must not be null.
    EXPECT_FALSE(form->grab().isNull());
}

TEST_F(XPStyle, AControlDestroyedFirstTakesItsHookWithIt)
{
    auto form = std::make_unique<QWidget>();
    auto *edit = new QLineEdit(form.get());
    auto *kept = new QLineEdit(form.get());
    TZqXPStyle style(nullptr);
    style.StyleControls(form.get());
    ASSERT_EQ(style.Hooks().size(), 2);
    delete edit;
    // Deleting the control takes its entry out of Hooks.
    EXPECT_EQ(style.Hooks().size(), 1);
    // Each hook is a child object of the style, so this count shows the hook object was deleted
    // and not just unlisted.
    EXPECT_EQ(style.findChildren<THookWindowProc *>().size(), 1) << "the hook itself is freed";
    EXPECT_TRUE(Hooked(kept));
    // Resetting the form deletes kept while the style still lives, and its hook goes with it.
    form.reset(); // the form's controls go before the style
    EXPECT_TRUE(style.findChildren<THookWindowProc *>().isEmpty());
}

} // namespace
