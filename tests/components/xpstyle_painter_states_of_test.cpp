// What the painters are told of the Qt controls: the toolkit's properties as Qt
// spells them.
#include "components/xp/palette.h"
#include "components/xpstyle/hook_window_proc.h"
#include "components/xpstyle/painter_states_of.h"
#include "components/xpstyle/zq_xp_style.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace vyr::xpstyle;
namespace xp = vyr::xp;

namespace {

// Each test builds its controls as children of form. Its Window colour (0xEC, 0xE9, 0xD8) reads
// back as FormColour 0x00D8E9EC.
class XPPainterStates : public ::testing::Test {
protected:
    XPPainterStates()
    {
        QPalette p;
        p.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
        form->setPalette(p);
    }
    // Creates a hook for w with new and returns it. Later steps reach a hook through
    // THookWindowProc::Of rather than creating a second one.
    vyr::THookWindowProc &Hook(QWidget *w) { return *new vyr::THookWindowProc(&style, w); }

    // Owns the form; Qt deletes the children along with it.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    vyr::TZqXPStyle style{nullptr};
    const xp::TColor FormColour = 0x00D8E9EC;
};

TEST_F(XPPainterStates, CheckBoxRightToLeftGrayedAndTheColourItStandsOn)
{
    auto *box = new QCheckBox(QStringLiteral("Marcar"), form.get());
    // A partly checked box counts as Grayed and not Checked, and a right-to-left layout gives
    // LeftJustify.
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    box->setLayoutDirection(Qt::RightToLeft);
    TCheckBoxState s = CheckBoxStateOf(*box, Hook(box));
    EXPECT_TRUE(s.LeftJustify);
    EXPECT_TRUE(s.Grayed);
    EXPECT_FALSE(s.Checked);
    // Color is the form's colour, which the box stands on.
    EXPECT_EQ(s.Color, FormColour);
    box->setCheckState(Qt::Checked);
    box->setLayoutDirection(Qt::LeftToRight);
    s = CheckBoxStateOf(*box, *vyr::THookWindowProc::Of(box));
    EXPECT_FALSE(s.LeftJustify);
    EXPECT_FALSE(s.Grayed);
    EXPECT_TRUE(s.Checked);
}

TEST_F(XPPainterStates, RadioButtonTakesItsBackgroundWhenItFillsIt)
{
    auto *button = new QRadioButton(QStringLiteral("Opção"), form.get());
    button->setChecked(true);
    // Without its own filled background, the button reports the form's colour.
    EXPECT_EQ(RadioButtonStateOf(*button, Hook(button)).Color, FormColour);
    QPalette p = button->palette();
    p.setColor(button->backgroundRole(), QColor(1, 2, 3));
    button->setPalette(p);
    button->setAutoFillBackground(true);
    const TRadioButtonState s = RadioButtonStateOf(*button, *vyr::THookWindowProc::Of(button));
    // QColor(1, 2, 3) becomes 0x00030201, with blue in the high byte and red in the low.
    EXPECT_EQ(s.Color, 0x00030201u);
    EXPECT_TRUE(s.Checked);
}

TEST_F(XPPainterStates, GroupBoxParentFontUntilItsOwnIsSet)
{
    auto *group = new QGroupBox(QStringLiteral("Grupo"), form.get());
    // ParentFont holds until the group gets its own font, and the message passed in comes back in
    // Msg.
    EXPECT_TRUE(GroupBoxStateOf(*group, QEvent::Paint).ParentFont);
    QFont bold = group->font();
    bold.setBold(true);
    group->setFont(bold);
    const TGroupBoxState s = GroupBoxStateOf(*group, QEvent::Leave);
    EXPECT_FALSE(s.ParentFont);
    EXPECT_TRUE(s.Font.bold());
    EXPECT_EQ(s.Caption, QStringLiteral("Grupo"));
    EXPECT_EQ(s.Msg, QEvent::Leave);
}

TEST_F(XPPainterStates, ToolBarButtonsSeparatorsAndTheBarsLayout)
{
    auto *bar = new QToolBar(form.get());
    QAction *plain = bar->addAction(QStringLiteral("Novo"));
    QAction *separator = bar->addSeparator();
    auto *drop = new QToolButton;
    drop->setText(QStringLiteral("Abrir"));
    drop->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(drop);
    // Text beside icons gives ShowCaptions and the List layout; an action without an icon has
    // ImageIndex -1.
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    const TToolButtonState button = ToolButtonStateOf(*bar->widgetForAction(plain));
    EXPECT_EQ(button.Style, TToolButtonStyle::Button);
    EXPECT_TRUE(button.ShowCaptions);
    EXPECT_TRUE(button.List);
    EXPECT_EQ(button.ImageIndex, -1);
    EXPECT_EQ(button.BarColor, FormColour);
    // A tool-bar separator maps to Divider, not Separator, and a MenuButtonPopup button maps to
    // DropDown.
    EXPECT_EQ(ToolButtonStateOf(*bar->widgetForAction(separator)).Style, TToolButtonStyle::Divider);
    EXPECT_EQ(ToolButtonStateOf(*drop).Style, TToolButtonStyle::DropDown);

    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Text under icons turns the List layout off.
    EXPECT_FALSE(ToolButtonStateOf(*bar->widgetForAction(plain)).List);
}

TEST_F(XPPainterStates, PageControlTabsActivePageAndPosition)
{
    auto *pages = new QTabWidget(form.get());
    pages->setGeometry(0, 0, 300, 120);
    pages->addTab(new QWidget, QStringLiteral("Um"));
    pages->addTab(new QWidget, QStringLiteral("Dois"));
    pages->setCurrentIndex(1);
    pages->setTabPosition(QTabWidget::South);
    form->resize(320, 140);
    // Shown so the tab widget lays out its tab bar and pages.
    form->show();
    const TPageControlState s = PageControlStateOf(*pages, QEvent::Paint);
    ASSERT_EQ(s.Tabs.size(), 2u);
    EXPECT_EQ(s.Tabs[1].Caption, QStringLiteral("Dois"));
    EXPECT_EQ(s.ActiveIndex, 1);
    EXPECT_EQ(s.Position, TTabPosition::Bottom);
    const QTabBar *bar = TabBarOf(*pages);
    // Tab rectangles come in the tab widget's coordinates: the bar's own tab rectangle moved by
    // the bar's position.
    EXPECT_EQ(s.Tabs[0].Rect, TRect::FromQRect(bar->tabRect(0).translated(bar->pos())));
    // South maps to Bottom, with the pages' area ending at or above the tabs.
    EXPECT_LE(s.DisplayArea.Bottom, s.Tabs[0].Rect.Top) << "the pages above the tabs";
    EXPECT_EQ(s.ParentColor, FormColour);
}

} // namespace
