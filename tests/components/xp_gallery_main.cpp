// Pictures for a visual check of the XP look:
//   xp_gallery OUT.png [SCALE]
//     every XP drawing primitive in one picture, drawn at one pixel per pixel and
//     saved enlarged SCALE times (default 2) without smoothing, so single pixels
//     stay visible;
//   xp_gallery --form DIR
//     the gallery form (one control of every kind the style handles, in every
//     state) with the XP style and without it, DIR/xpstyle-gallery.png and
//     DIR/gallery-plain.png, and the same with its first menu opened,
//     DIR/xpstyle-gallery-menu.png and DIR/gallery-plain-menu.png;
//   xp_gallery --show
//     the styled gallery form on a real display with its first menu opened, until
//     it is killed; prints the form's "x y width height" on the screen once the
//     menu is up (scripts/screenshot-xpgallery takes the screen's picture then).
#include "components/xp/primitives.h"
#include "components/xpstyle/zq_xp_style.h"
#include "platform/fonts.h"
#include "tests/components/xp_gallery_form.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace vyr::xp;

namespace {

// These are the size of the primitives picture before it is enlarged.
constexpr int Width = 600;
constexpr int Height = 360;
constexpr TColor Background = 0x00D8E9EC; // the dialogs' face colour

// Only Active-group colours and the disabled text colour are set. Other roles keep the defaults of
// a fresh QPalette.
QPalette GalleryPalette()
{
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Base, Qt::white);
    p.setColor(QPalette::Active, QPalette::Text, Qt::black);
    p.setColor(QPalette::Active, QPalette::Button, QColor(0xEC, 0xE9, 0xD8));
    p.setColor(QPalette::Active, QPalette::Dark, QColor(0xAC, 0xA8, 0x99));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xAC, 0xA8, 0x99));
    return p;
}

void Label(TCanvas &c, int x, int y, const QString &text)
{
    // The saver keeps the clear brush and black font from leaking into the drawing functions that
    // call Label.
    TCanvasStateSaver saved(c);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.SetFontColor(clBlack);
    TRect r{x, y, x + 400, y + 14};
    // DT_NOPREFIX draws an ampersand in a label as itself instead of as an underline marker.
    c.DrawText(text, r, DT_SINGLELINE | DT_NOPREFIX);
}

TBitmap SampleGlyph()
{
    QImage image(16, 16, QImage::Format_RGB32);
    // This fill is what remains outside the drawn square, in rows and columns 0–1 and 14–15.
    image.fill(QColor(255, 0, 255));
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) {
            const bool edge = x == 2 || y == 2 || x == 13 || y == 13;
            // Rows and columns 2 and 13 form the frame. Inside it the colour changes with
            // position; for example, pixel (5, 7) gets (130, 160, 124).
            image.setPixel(x, y, edge ? qRgb(0, 80, 160) : qRgb(80 + 10 * x, 160, 40 + 12 * y));
        }
    // Draws a diagonal from (4, 4) to (11, 11) over the interior.
    for (int i = 4; i < 12; ++i)
        image.setPixel(i, i, qRgb(220, 40, 40));
    return {image, std::nullopt};
}

void Swatch(TCanvas &c, int x, int y, TColor color)
{
    c.FillRect({x, y, x + 18, y + 18}, color);
}

void DrawBlends(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("BlendColor black-white 0..100, edge-clWindow 0/38/76"));
    for (int i = 0; i <= 4; ++i)
        Swatch(c, x + 20 * i, y + 16, BlendColor(c, clBlack, clWhite, 25 * i));
    for (int i = 0; i <= 2; ++i)
        Swatch(c, x + 110 + 20 * i, y + 16, BlendColor(c, StatusEdge, clWindow, 38 * i));
}

void DrawGradients(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("GradientFill"));
    // Each of the four strips pairs a direction with two colours. The last strip is only 10 pixels
    // wide and runs from black to white.
    GradientFill(c, {x, y + 16, x + 24, y + 76}, TGradientDirection::LeftToRight, clWindow, MenuColumnEnd);
    GradientFill(c, {x + 30, y + 16, x + 90, y + 76}, TGradientDirection::TopToBottom, ButtonFace, ButtonPressed);
    GradientFill(c, {x + 96, y + 16, x + 156, y + 76}, TGradientDirection::TopToBottom,
                 BlendColor(c, clWindow, MenuBarHot, 25), MenuBarHot);
    GradientFill(c, {x + 162, y + 16, x + 172, y + 76}, TGradientDirection::TopToBottom, clBlack, clWhite);
}

void DrawFrames(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("DrawBevelFrame, DrawDoubleFrame x 9"));
    TRect bevel{x, y + 16, x + 24, y + 40};
    DrawBevelFrame(c, bevel, DisabledText, clWindow);
    // Both calls draw on the same rectangle with the two colours swapped.
    DrawBevelFrame(c, bevel, clWindow, DisabledText);
    const TColorQuad quads[] = {FocusFrame, HotFrame, TabFrame, FlatFrame, CheckFrame,
                                ArrowFrame, ArrowHotFrame, ArrowDownFrame, ArrowOffFrame};
    int qx = x + 30;
    // Nine frames 28 pixels apart, from x+30 to x+278. Each is drawn over a freshly filled face.
    for (const TColorQuad &q : quads) {
        c.FillRect({qx, y + 16, qx + 24, y + 40}, ButtonFace);
        DrawDoubleFrame(c, {qx, y + 16, qx + 24, y + 40}, q);
        qx += 28;
    }
}

void DrawCorners(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("RoundRect + SetRoundCornerPixels, SetCornerPixels"));
    TCanvasStateSaver saved(c);
    c.SetPenColor(ButtonBorder);
    c.SetBrushColor(ButtonFace);
    c.RoundRect({x, y + 16, x + 50, y + 40}, 4, 4);
    // The second rectangle is drawn like the first and then has its corners reworked, so the two
    // can be compared side by side.
    c.RoundRect({x + 56, y + 16, x + 106, y + 40}, 4, 4);
    SetRoundCornerPixels(c, {x + 56, y + 16, x + 106, y + 40}, ButtonBorder, Background);
    c.SetPenColor(ArrowPen);
    c.SetBrushColor(ArrowBrush);
    c.RoundRect({x + 112, y + 16, x + 130, y + 40}, 2, 2);
    SetCornerPixels(c, {x + 112, y + 16, x + 130, y + 40}, ArrowPen, Background);
    c.SetPenColor(GroupFrame);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.RoundRect({x + 136, y + 16, x + 186, y + 40}, 6, 6);
}

void DrawMarks(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("DrawCheckMark, DrawChevron down/up/right/left, size 0 and 1"));
    TCanvasStateSaver saved(c);
    c.SetPenColor(CheckBorder);
    c.SetBrushColor(ButtonFace);
    c.Rectangle({x, y + 16, x + 13, y + 29});
    c.SetPenColor(CheckGreen);
    DrawCheckMark(c, {x + 1, y + 17, x + 12, y + 28});
    c.SetPenColor(ChevronPen);
    const TChevronDirection directions[] = {TChevronDirection::Down, TChevronDirection::Up,
                                            TChevronDirection::Right, TChevronDirection::Left};
    int cx = x + 20;
    // Two sizes times four directions give eight cells. Each cell is cleared before its chevron is
    // drawn.
    for (int size = 0; size <= 1; ++size)
        for (TChevronDirection d : directions) {
            c.FillRect({cx, y + 16, cx + 16, y + 32}, clWindow);
            DrawChevron(c, {cx, y + 16, cx + 16, y + 32}, d, size);
            cx += 20;
        }
}

void DrawArrowButtons(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("DrawArrowButton normal / hot / pressed / disabled"));
    // The four states come in the order the label names them.
    const TArrowButtonState states[] = {{true, false, false}, {true, true, false}, {true, false, true}, {false, false, false}};
    int bx = x;
    for (const TArrowButtonState &s : states) {
        // The cleared area reaches two pixels beyond the button on each side.
        c.FillRect({bx - 2, y + 14, bx + 19, y + 39}, clWindow);
        DrawArrowButton(c, {bx, y + 16, bx + 17, y + 37}, s, TChevronDirection::Down, 1);
        bx += 24;
    }
}

void DrawGlyphs(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("DrawGlyphAndCaption layouts 0..3, pressed, no caption, ellipsis"));
    TCanvasStateSaver saved(c);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.SetFontColor(clBlack);
    const TBitmap glyph = SampleGlyph();
    // The seven cells add up to 460 pixels of width plus six 6-pixel gaps, for 496 pixels starting
    // at x.
    struct {
        TGlyphLayout Layout;
        bool Pressed;
        QString Caption;
        int W;
    } const cells[] = {
        {TGlyphLayout::GlyphLeft, false, QStringLiteral("&Sim"), 70},
        {TGlyphLayout::GlyphRight, false, QStringLiteral("&Não"), 70},
        {TGlyphLayout::GlyphTop, false, QStringLiteral("Acima"), 70},
        {TGlyphLayout::GlyphBottom, false, QStringLiteral("Abaixo"), 70},
        {TGlyphLayout::GlyphLeft, true, QStringLiteral("&Sim"), 70},
        {TGlyphLayout::GlyphLeft, false, QString(), 40},
        {TGlyphLayout::GlyphLeft, false, QStringLiteral("Um texto comprido demais"), 70},
    };
    int gx = x;
    for (const auto &cell : cells) {
        const TRect r{gx, y + 16, gx + cell.W, y + 60};
        c.FillRect(r, ButtonFace);
        // The brush colour is set for the frame and cleared again before the glyph and caption are
        // drawn.
        c.SetBrushColor(DisabledText);
        c.FrameRect(r);
        c.SetBrushStyle(TBrushStyle::Clear);
        DrawGlyphAndCaption(c, r, glyph, cell.Caption, {4, cell.Layout, cell.Pressed, true});
        gx += cell.W + 6;
    }
}

void DrawGreys(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("glyph, GreyBitmap 0/20/60, GreyLevel 20"));
    TCanvasStateSaver saved(c);
    c.SetBrushStyle(TBrushStyle::Clear);
    TBitmap glyph = SampleGlyph();
    c.DrawTransparent(x, y + 16, glyph);
    int gx = x + 24;
    // The untouched glyph comes first, then the greyed copies at levels 0, 20 and 60, each 24
    // pixels apart.
    for (int k : {0, 20, 60}) {
        TBitmap grey = SampleGlyph();
        GreyBitmap(grey, k);
        c.DrawTransparent(gx, y + 16, grey);
        gx += 24;
    }
    for (TColor color : {clWhite, clBlack, MenuCheck, ButtonBorder})
        Swatch(c, (gx += 22) - 22, y + 16, GreyLevel(color, 20));
}

void DrawCanvasBasics(TCanvas &c, int x, int y)
{
    Label(c, x, y, QStringLiteral("Canvas: focus rect, text flags, lines"));
    TCanvasStateSaver saved(c);
    c.FillRect({x, y + 16, x + 90, y + 40}, clWindow);
    c.DrawFocusRect({x + 2, y + 18, x + 88, y + 38});
    c.SetBrushStyle(TBrushStyle::Clear);
    c.SetFontColor(clBlack);
    TRect t{x + 2, y + 18, x + 88, y + 38};
    // Without DT_NOPREFIX, the ampersand in "&Confirma" is treated as a prefix, unlike in Label.
    c.DrawText(QStringLiteral("&Confirma"), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // "Ctrl+S" is drawn with this brush colour set, and the brush is cleared again before the next
    // text.
    c.SetBrushColor(MenuItemFill);
    TRect right{x + 96, y + 16, x + 196, y + 40};
    c.DrawText(QStringLiteral("Ctrl+S"), right, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    c.SetFontColor(DisabledText);
    c.SetBrushStyle(TBrushStyle::Clear);
    TRect ell{x + 200, y + 16, x + 260, y + 40};
    // The text is far wider than the 60-pixel rectangle, so it ends in an ellipsis.
    c.DrawText(QStringLiteral("Texto cortado com reticências"), ell, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    c.SetPenColor(MenuSeparator);
    c.MoveTo(x + 270, y + 28);
    c.LineTo(x + 330, y + 28);
    c.SetPenColor(EditLine);
    c.SetBrushStyle(TBrushStyle::Clear);
    c.Rectangle({x + 340, y + 16, x + 400, y + 40});
}

bool Save(const QImage &image, const QString &path)
{
    // A null image is refused without trying to save it, and both failures print the same message.
    if (!image.isNull() && image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Room around the opened menu in its picture.
constexpr int MenuPictureMargin = 24;

// The gallery form as it looks, and again with its first menu opened (the top-left
// part of the form that holds the menu).
bool SaveGallery(bool styled, const QString &dir, const QString &name)
{
    vyr::xp::test::TGalleryForm gallery = vyr::xp::test::MakeGalleryForm();
    std::unique_ptr<vyr::TZqXPStyle> style;
    if (styled) {
        // The style exists only in the styled pass and lives until the function returns, after
        // both grabs.
        style = std::make_unique<vyr::TZqXPStyle>(nullptr);
        style->StyleControls(gallery.Form.get());
        style->StyleMenus(gallery.Form.get());
    }
    if (!vyr::xp::test::ShowGalleryStates(gallery))
        return false;
    if (!Save(gallery.Form->grab().toImage(), dir + QLatin1Char('/') + name + QStringLiteral(".png")))
        return false;
    const vyr::xp::test::TGalleryPicture shot = vyr::xp::test::GrabGalleryWithOpenMenu(gallery);
    // The picture keeps the form from its top-left corner to 24 pixels past the menu. If the menu
    // did not open, the picture is null and Save reports an error.
    const QRect area(QPoint(0, 0), shot.MenuArea.bottomRight() + QPoint(MenuPictureMargin, MenuPictureMargin));
    return Save(shot.Picture.copy(area), dir + QLatin1Char('/') + name + QStringLiteral("-menu.png"));
}

// Where the shown form stands on the screen.
constexpr QPoint ShowPosition(8, 8);
constexpr int ScreenSettleMs = 300;

int ShowStyledGallery(QApplication &app)
{
    vyr::xp::test::TGalleryForm gallery = vyr::xp::test::MakeGalleryForm();
    // The style lives on the stack until app.exec returns, so it stays in place for as long as the
    // form is shown.
    vyr::TZqXPStyle style(nullptr);
    style.StyleControls(gallery.Form.get());
    style.StyleMenus(gallery.Form.get());
    gallery.Form->move(ShowPosition);
    if (!vyr::xp::test::ShowGalleryStates(gallery)) {
        std::fprintf(stderr, "the form did not come up\n");
        return 1;
    }
    if (!vyr::xp::test::OpenGalleryMenu(gallery)) {
        std::fprintf(stderr, "the menu did not open\n");
        return 1;
    }
    // Time for the display server to show what was drawn.
    QTest::qWait(ScreenSettleMs);
    const QRect g = gallery.Form->geometry();
    std::printf("%d %d %d %d\n", g.x(), g.y(), g.width(), g.height());
    // Flushing puts the line on stdout before app.exec blocks, so a reader waiting on the pipe
    // gets it.
    std::fflush(stdout);
    return app.exec();
}

// The unstyled form first: a style alive while a form is shown would take it over.
int SaveGalleryForms(const QString &dir)
{
    // The && skips the styled pass when the plain one fails.
    const bool saved = SaveGallery(false, dir, QStringLiteral("gallery-plain"))
        && SaveGallery(true, dir, QStringLiteral("xpstyle-gallery"));
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // An offscreen display is chosen only when none has been set, so --show can still run on a
    // real display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Tahoma is registered before any widget or canvas asks for it.
    vyr::RegisterTahoma();
    if (argc == 2 && std::strcmp(argv[1], "--show") == 0)
        return ShowStyledGallery(app);
    if (argc == 3 && std::strcmp(argv[1], "--form") == 0)
        return SaveGalleryForms(QString::fromLocal8Bit(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [SCALE] | --form DIR | --show\n", argv[0]);
        return 2;
    }
    // A non-numeric scale reads as 0 and is raised to 1. Without a scale argument, the factor is
    // 2.
    const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;

    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(ToQColor(Background));
    {
        TCanvas c(image, GalleryPalette());
        c.SetFont(vyr::TahomaFont(8));
        DrawBlends(c, 8, 6);
        DrawGradients(c, 340, 6);
        DrawFrames(c, 8, 90);
        DrawCorners(c, 8, 140);
        DrawMarks(c, 290, 140);
        DrawArrowButtons(c, 8, 190);
        DrawGreys(c, 290, 190);
        DrawGlyphs(c, 8, 240);
        DrawCanvasBasics(c, 8, 310);
    }
    // Fast transformation copies pixels without smoothing, so each source pixel becomes a solid
    // block of scale by scale pixels.
    const QImage out = image.scaled(Width * scale, Height * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!out.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
