// The window's design: every control at its place and size, fonts, tab order,
// first focus, fixed size and title bar.
#include "tests/ui/window_fixture.h"

#include "ui/bevel_panel.h"

#include <QApplication>
#include <QPainter>

#include <QLabel>

namespace vyr::test {
namespace {

// Builds a fresh window for each test; no database rows are involved.
class Layout : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The ini names a loopback port that nothing listens on, so the window is built against a
        // server address where nothing answers.
        WriteIni(DeadPort());
        window = std::make_unique<TFAjudaVyr>(QString(), Options());
    }
};

TEST_F(Layout, EveryControlAtItsPlace)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("FAjudaVyr"));
    // Size, minimum and maximum all equal: the window cannot be resized.
    EXPECT_EQ(window->size(), QSize(694, 539));
    EXPECT_EQ(window->minimumSize(), QSize(694, 539));
    EXPECT_EQ(window->maximumSize(), QSize(694, 539));
    struct Place {
        QWidget *control;
        QWidget *parent;
        QRect geometry;
    };
    // Each rectangle is relative to the expected parent, so a control moved to another panel fails
    // even if its numbers match.
    const Place places[] = {
        {window->Panel1, window.get(), QRect(0, 0, 694, 388)},
        {window->Panel3, window->Panel1, QRect(2, 2, 690, 39)},
        {window->msk01, window->Panel3, QRect(3, 17, 685, 21)},
        {window->DBGrid2, window->Panel1, QRect(2, 41, 690, 345)},
        {window->Panel4, window.get(), QRect(0, 388, 694, 95)},
        {window->DBMemo1, window->Panel4, QRect(0, 0, 360, 95)},
        {window->DBMemo2, window->Panel4, QRect(360, 0, 334, 95)},
        {window->Panel2, window.get(), QRect(0, 483, 694, 37)},
        {window->BtnPrimeiro, window->Panel2, QRect(5, 3, 36, 31)},
        {window->BtnAnterior, window->Panel2, QRect(39, 3, 36, 31)},
        {window->BtnProximo, window->Panel2, QRect(73, 3, 36, 31)},
        {window->BtnUltimo, window->Panel2, QRect(107, 3, 36, 31)},
        {window->BtnConfirma, window->Panel2, QRect(491, 4, 100, 31)},
        {window->BtnSair, window->Panel2, QRect(591, 4, 100, 31)},
        {window->Sts, window.get(), QRect(0, 520, 694, 19)},
    };
    for (const Place &p : places) {
        // The object name in the message tells which row of the table failed.
        EXPECT_EQ(p.control->parentWidget(), p.parent) << p.control->objectName().toStdString();
        EXPECT_EQ(p.control->geometry(), p.geometry) << p.control->objectName().toStdString();
    }
    EXPECT_EQ(window->Label1->parentWidget(), window->Panel3);
    EXPECT_EQ(window->Label1->pos(), QPoint(3, 2));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Descreva o qual Aplicação ou Relatório você deseja encontrar."));
}

TEST_F(Layout, NavigationButtonsOverlapTheirLeftNeighbourByTwoPixels)
{
    QWidget *nav[] = {window->BtnPrimeiro, window->BtnAnterior, window->BtnProximo, window->BtnUltimo};
    for (int i = 1; i < 4; ++i) {
        // QRect::right() is inclusive. For example, BtnPrimeiro spans x 5 to 40 and BtnAnterior
        // starts at 39, so 40 - 39 + 1 = 2.
        EXPECT_EQ(nav[i - 1]->geometry().right() - nav[i]->geometry().left() + 1, 2);
        // The right one lies above: the overlap shows its edge.
        const QPoint overlap = nav[i]->geometry().topLeft() + QPoint(0, 10);
        // The point 10 px down the right button's left edge lies inside both buttons. childAt
        // returns the topmost one, so this shows which button is painted above.
        EXPECT_EQ(window->Panel2->childAt(overlap), nav[i]);
    }
}

TEST_F(Layout, CaptionsFontsAndSettings)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zivu Davedovuze - Vyr 7.5"));
    const Qt::WindowFlags flags = window->windowFlags();
    // Together with CustomizeWindowHint, clearing these hints leaves a title bar with no close,
    // minimise, maximise or system-menu buttons.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);

    EXPECT_EQ(window->font().pointSize(), 8);
    EXPECT_FALSE(window->font().bold());
    EXPECT_TRUE(window->Label1->font().bold());
    for (TStripButton *b : {window->BtnPrimeiro, window->BtnAnterior, window->BtnProximo, window->BtnUltimo,
                            window->BtnConfirma, window->BtnSair})
        EXPECT_TRUE(b->font().bold());
    EXPECT_EQ(window->BtnConfirma->text(), QStringLiteral("&Executa"));
    EXPECT_EQ(window->BtnSair->text(), QStringLiteral("&Sair"));
    EXPECT_TRUE(window->BtnPrimeiro->text().isEmpty());
    // The expected value is INT_MAX, not QLineEdit's default of 32767.
    EXPECT_EQ(window->msk01->maxLength(), INT_MAX);
    EXPECT_TRUE(window->DBMemo1->isReadOnly());
    EXPECT_TRUE(window->DBMemo2->isReadOnly());
    EXPECT_EQ(window->DBMemo1->DataField(), QStringLiteral("LOCALIZADOR_MNU"));
    EXPECT_EQ(window->DBMemo2->DataField(), QStringLiteral("MAPA_MNU"));
    EXPECT_EQ(window->DBMemo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window->DBMemo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // IDString is a ShortString; toQString decodes its bytes back for the comparison.
    EXPECT_EQ(window->MsgSender()->IDString().toQString(), QStringLiteral("ZivuDavedovuze"));
    EXPECT_EQ(window->Panel1->Look().outer, Bevel::Raised);
    EXPECT_EQ(window->Panel1->Look().inner, Bevel::Lowered);
    EXPECT_EQ(window->Panel4->Look().outer, Bevel::None);
    EXPECT_EQ(window->Panel2->Look().colour, QColor(Qt::white));
}

TEST_F(Layout, TabOrderAndFirstFocus)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // First focus goes to the search field, even though other focusable controls exist.
    EXPECT_EQ(QApplication::focusWidget(), window->msk01);

    // This is the expected order after msk01. BtnSair comes before the navigation buttons, so tab
    // order does not follow the on-screen order.
    const QWidget *expected[] = {window->DBGrid2, window->DBMemo1, window->DBMemo2, window->BtnSair,
                                 window->BtnPrimeiro, window->BtnAnterior, window->BtnProximo,
                                 window->BtnUltimo, window->BtnConfirma};
    QWidget *w = window->msk01;
    for (const QWidget *next : expected) {
        w = w->nextInFocusChain();
        // Skips widgets that never take focus, because the chain also holds panels and labels.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        EXPECT_EQ(w, next) << w->objectName().toStdString();
    }
}

TEST(StripButton, PicturesAndStates)
{
    for (ButtonPicture p : {ButtonPicture::Primeiro, ButtonPicture::Anterior, ButtonPicture::Proximo,
                            ButtonPicture::Ultimo, ButtonPicture::Executa, ButtonPicture::Sair}) {
        const QPixmap glyph = ButtonGlyph(p);
        // Each glyph is a 52×26 strip. GlyphState returns a 26×26 picture for the enabled state
        // and another for the disabled one.
        EXPECT_EQ(glyph.size(), QSize(52, 26));
        const QImage normal = GlyphState(glyph, true).toImage(), grey = GlyphState(glyph, false).toImage();
        EXPECT_EQ(normal.size(), QSize(26, 26));
        EXPECT_NE(normal, grey);
        // The greyed half holds no colour.
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 26; ++x) {
                const QRgb px = grey.pixel(x, y);
                // Fully transparent pixels are skipped; only visible pixels must be grey.
                if (qAlpha(px)) {
                    ASSERT_TRUE(qRed(px) == qGreen(px) && qGreen(px) == qBlue(px));
                }
            }
    }
    // Previous and next must be distinct pictures, not one shared image.
    EXPECT_NE(ButtonGlyph(ButtonPicture::Anterior).toImage(), ButtonGlyph(ButtonPicture::Proximo).toImage());
}

TEST(StripButton, HotTrackingAndHighlight)
{
    QPalette pal;
    pal.setColor(QPalette::Button, QColor(212, 208, 200));
    const QPixmap glyph = ButtonGlyph(ButtonPicture::Sair);
    auto paint = [&](const StripButtonState &s) {
        QImage img(100, 31, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        PaintStripButton(p, img.rect(), s, glyph, QStringLiteral("&Sair"), pal);
        return img;
    };
    // The brace lists fill StripButtonState in field order. Each state is named by the colour it
    // is checked against below.
    const QImage normal = paint({}), hot = paint({true, true, false, false}), down = paint({true, false, true, false});
    // (2, 15) lies in the left margin at mid-height, clear of the glyph and caption, so it shows
    // the plain face colour from the palette.
    EXPECT_EQ(normal.pixelColor(2, 15), QColor(212, 208, 200));
    EXPECT_EQ(hot.pixelColor(2, 15), HotTrackColor);
    // (50, 2) is near the top edge in the middle, where the pressed state's highlight shows.
    EXPECT_EQ(down.pixelColor(50, 2), HighlightColor);
    const QImage disabled = paint({false, true, false, false});
    // This state sets the same second flag as the hovered one, only with the first cleared.
    EXPECT_NE(disabled.pixelColor(2, 15), HotTrackColor);   // no hot tracking when disabled
}

} // namespace
} // namespace vyr::test
