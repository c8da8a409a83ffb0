// Menus of a styled form on Qt's own menu widgets: measured sizes, the items drawn
// through the style, the menu bar's white end, and menus added after styling.
#include "components/xp/palette.h"
#include "components/xpstyle/tag.h"
#include "components/xpstyle/zq_xp_style.h"
#include "tests/components/xp_gallery_form.h"
#include "tests/components/xp_pixels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using vyr::TZqXPStyle;
namespace xp = vyr::xp;
using xp::test::At;
using xp::test::CountOf;

namespace {

// The bar face is not white, so the white bar end and the other white the style paints stand apart
// from the form's own background.
constexpr xp::TColor BarFace = 0x00D8E9EC; // #ECE9D8, not white

// Starting from the application palette, this pins the four roles the checks compare against, so
// the pixels do not depend on the machine's theme.
QPalette FixedPalette()
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, xp::ToQColor(BarFace));
    p.setColor(QPalette::Button, xp::ToQColor(BarFace));
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

// A form with a menu bar of two menus, the first with an ordinary item, a
// checked one and a separator.
struct MenuForm {
    // Members are initialised in declaration order, so the form exists before the bar is parented
    // to it, and the bar exists before its menus are added. Deleting the form through the
    // unique_ptr takes its Qt children with it.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QMenuBar *bar = new QMenuBar(form.get());
    QMenu *file = bar->addMenu(QStringLiteral("&Arquivo"));
    QMenu *help = bar->addMenu(QStringLiteral("Aj&uda"));

    // The file menu's actions sit at fixed indices that the tests rely on: 0 is the item with a
    // shortcut, 1 is the checked item, 2 is the separator and 3 is the last item.
    MenuForm()
    {
        form->resize(400, 120);
        form->setPalette(FixedPalette());
        bar->setGeometry(0, 0, 400, 22);
        file->addAction(QStringLiteral("&Novo"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
        QAction *checked = file->addAction(QStringLiteral("&Barra de status"));
        checked->setCheckable(true);
        checked->setChecked(true);
        file->addSeparator();
        file->addAction(QStringLiteral("&Sair"));
        help->addAction(QStringLiteral("&Sobre"));
    }
};

// Two identical forms, with only one styled, so every difference comes from the style. Each
// drop-down item gains 5 in height and the menu gains 74 in width, as MeasureMenuItem gives. Bar
// items are compared once both forms are shown; a bar item may be widened but never narrowed.
TEST(XPMenuStyle, DropDownItemsGrowBy74By5AndBarItemsKeepTheirHeight)
{
    MenuForm plain, styled;
    TZqXPStyle style(nullptr);
    style.StyleMenus(styled.form.get());
    for (int i = 0; i < plain.file->actions().size(); ++i) {
        const QRect p = plain.file->actionGeometry(plain.file->actions()[i]);
        const QRect s = styled.file->actionGeometry(styled.file->actions()[i]);
        EXPECT_EQ(s.height(), p.height() + 5) << "item " << i;
    }
    EXPECT_EQ(styled.file->sizeHint().width(), plain.file->sizeHint().width() + 74);
    plain.form->show();
    styled.form->show();
    for (int i = 0; i < plain.bar->actions().size(); ++i) {
        const QSize p = plain.bar->actionGeometry(plain.bar->actions()[i]).size();
        const QSize s = styled.bar->actionGeometry(styled.bar->actions()[i]).size();
        EXPECT_EQ(s.height(), p.height()) << "bar item " << i;
        EXPECT_GE(s.width(), p.width()) << "bar item " << i << ": never narrower than the toolkit measures";
    }
}

// The menu opens just below the 22-pixel bar, and setActiveAction highlights item 0 before the
// grab. The selected item has its navy edge at its left column and the fill one pixel in. Item 1's
// check box begins 3 pixels in, so +4 lands inside it. The separator starts 24 + 6 = 30 pixels
// into its item.
TEST(XPMenuStyle, OpenMenuDrawsTheImageColumnAndTheSelectionBox)
{
    MenuForm m;
    TZqXPStyle style(nullptr);
    style.StyleMenus(m.form.get());
    m.form->show();
    m.file->setPalette(FixedPalette());
    m.file->popup(m.form->mapToGlobal(QPoint(0, 22)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m.file));
    QAction *first = m.file->actions().first();
    m.file->setActiveAction(first);
    const QImage image = m.file->grab().toImage();
    const QRect selected = m.file->actionGeometry(first);
    const QRect idle = m.file->actionGeometry(m.file->actions()[1]);
    EXPECT_EQ(At(image, selected.left(), selected.center().y()), xp::MenuSelection);
    EXPECT_EQ(At(image, selected.left() + 1, selected.center().y()), xp::MenuItemFill);
    EXPECT_EQ(At(image, idle.left() + 4, idle.top() + 4), xp::MenuCheck) << "the checked item's box";
    const QRect separator = m.file->actionGeometry(m.file->actions()[2]);
    EXPECT_EQ(At(image, separator.left() + 30, separator.top() + separator.height() / 2), xp::MenuSeparator);
    m.file->close();
}

// The probe sits 10 pixels past the last item's right edge. It and the bar's last column must both
// be white on the styled bar, while the plain bar shows its BarFace window colour there.
TEST(XPMenuStyle, BarEndIsWhiteUpToTheFormsEdge)
{
    MenuForm plain, styled;
    TZqXPStyle style(nullptr);
    style.StyleMenus(styled.form.get());
    for (MenuForm *m : {&plain, &styled})
        m->form->show();
    const QRect last = styled.bar->actionGeometry(styled.help->menuAction());
    const QPoint end(last.right() + 10, last.center().y());
    const QImage styledBar = styled.bar->grab().toImage();
    EXPECT_EQ(At(styledBar, end.x(), end.y()), xp::clWhite);
    EXPECT_EQ(At(styledBar, styled.bar->width() - 1, end.y()), xp::clWhite);
    EXPECT_NE(At(plain.bar->grab().toImage(), end.x(), end.y()), xp::clWhite) << "the toolkit's own bar";
}

// StyleMenus keeps covering menus added to the bar afterwards, nested submenus included. It also
// registers their actions so MenuItemOwner maps an action back to this style. The bar's style is
// checked to be something other than the application's.
TEST(XPMenuStyle, MenusAddedAfterStylingAreStyledWithTheirSubmenus)
{
    MenuForm m;
    TZqXPStyle style(nullptr);
    style.StyleMenus(m.form.get());
    QMenu *later = m.bar->addMenu(QStringLiteral("E&xibir"));
    QMenu *nested = later->addMenu(QStringLiteral("&Barras"));
    QAction *item = nested->addAction(QStringLiteral("&Status"));
    EXPECT_EQ(later->style(), m.bar->style());
    EXPECT_EQ(nested->style(), m.bar->style());
    EXPECT_EQ(TZqXPStyle::MenuItemOwner(item), &style);
    EXPECT_NE(m.bar->style(), QApplication::style());
}

// A popup made on the styled form picks up the style only once processEvents has run. A menu
// carrying the skip tag (99) keeps the application style, and so does a menu on a form that
// StyleMenus never saw.
TEST(XPMenuStyle, APopupMenuCreatedOnAStyledFormIsStyledAtTheNextTurnOfTheLoop)
{
    MenuForm m, elsewhere; // both made before the style, so neither is queued
    TZqXPStyle style(nullptr);
    style.SetSkipTag(99);
    style.StyleMenus(m.form.get());
    auto *popup = new QMenu(m.form.get());
    popup->addAction(QStringLiteral("&Copiar"));
    auto *skipped = new QMenu(m.form.get());
    vyr::SetTag(skipped, 99);
    auto *unstyledForm = new QMenu(elsewhere.form.get());
    QApplication::processEvents();
    EXPECT_EQ(popup->style(), m.bar->style());
    EXPECT_EQ(TZqXPStyle::MenuItemOwner(popup->actions().first()), &style);
    EXPECT_EQ(skipped->style(), QApplication::style()) << "skipped by its Tag";
    EXPECT_EQ(unstyledForm->style(), QApplication::style()) << "a form whose menus were never styled";
}

// Every QMenu anywhere under the gallery form must share the bar's style. GrabGalleryWithOpenMenu
// leaves the file menu closed again and returns the picture together with the area the open menu
// covered.
TEST(XPMenuStyle, EveryMenuOfTheGalleryIsStyledAndItsOpenMenuDrawn)
{
    xp::test::TGalleryForm gallery = xp::test::MakeGalleryForm();
    TZqXPStyle style(nullptr);
    style.StyleMenus(gallery.Form.get());
    for (QMenu *menu : gallery.Form->findChildren<QMenu *>())
        EXPECT_EQ(menu->style(), gallery.MenuBar->style()) << menu->title().toStdString();
    ASSERT_TRUE(xp::test::ShowGalleryStates(gallery));
    const xp::test::TGalleryPicture shot = xp::test::GrabGalleryWithOpenMenu(gallery);
    const QImage &picture = shot.Picture;
    ASSERT_FALSE(picture.isNull());
    EXPECT_FALSE(gallery.FileMenu->isVisible()) << "closed again";
    // Under the bar item the picture shows the opened menu: its highlighted item's
    // navy box and its separator line, which the closed form has nowhere there.
    const QRect &menuArea = shot.MenuArea;
    ASSERT_FALSE(menuArea.isEmpty());
    // A grab of the closed form serves as the control: a colour counts as drawn by the open menu
    // only if it appears in the picture and nowhere in that same area here.
    const QImage closed = gallery.Form->grab().toImage();
    for (xp::TColor c : {xp::MenuSelection, xp::MenuSeparator}) {
        EXPECT_GT(CountOf(picture, menuArea, c), 0) << std::hex << c;
        EXPECT_EQ(CountOf(closed, menuArea, c), 0) << std::hex << c;
    }
}

} // namespace
