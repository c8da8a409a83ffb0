/*
 * Holds the bitmap button's behaviour. A kind picks a fixed table row that gives its modal result,
 * its default flag and a style glyph with a fallback. Every glyph or count change ends in
 * ShowFirstGlyph, which cuts the strip into NumGlyphs equal slices and shows slice 0 as the push
 * button's icon.
 */
#include "bit_btn.h"

#include <QApplication>
#include <QStyle>
#include <array>

namespace vyr {
namespace {

// Side in pixels of each kind glyph requested from the style.
constexpr int GlyphSize = 16;

struct KindInfo
{
    int modalResult;
    bool isDefault;
    // Glyph from the style; the second is used when the style has no picture for the first.
    QStyle::StandardPixmap glyph;
    QStyle::StandardPixmap fallback;
};

// Indexed by TBitBtnKind.
constexpr std::array<KindInfo, bkAll + 1> Kinds = {{
    {0, false, QStyle::SP_CustomBase, QStyle::SP_CustomBase},                     // bkCustom
    {1, true, QStyle::SP_DialogOkButton, QStyle::SP_DialogApplyButton},            // bkOK
    {2, false, QStyle::SP_DialogCancelButton, QStyle::SP_DialogCloseButton},       // bkCancel
    {0, false, QStyle::SP_DialogHelpButton, QStyle::SP_MessageBoxQuestion},        // bkHelp
    {6, true, QStyle::SP_DialogYesButton, QStyle::SP_DialogOkButton},              // bkYes
    {7, false, QStyle::SP_DialogNoButton, QStyle::SP_DialogCancelButton},          // bkNo
    {0, false, QStyle::SP_DialogCloseButton, QStyle::SP_TitleBarCloseButton},      // bkClose
    {3, false, QStyle::SP_DialogAbortButton, QStyle::SP_BrowserStop},              // bkAbort
    {4, false, QStyle::SP_DialogRetryButton, QStyle::SP_BrowserReload},            // bkRetry
    {5, false, QStyle::SP_DialogIgnoreButton, QStyle::SP_DialogDiscardButton},     // bkIgnore
    {8, false, QStyle::SP_DialogYesToAllButton, QStyle::SP_DialogApplyButton},     // bkAll
}};

QPixmap StylePixmap(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(GlyphSize, GlyphSize);
}

} // namespace

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent) {}

QPixmap TBitBtn::KindGlyph(TBitBtnKind kind)
{
    // Kinds is indexed directly, so kind must lie in bkCustom..bkAll; the bkCustom row holds only
    // placeholders.
    const KindInfo &info = Kinds[kind];
    if (kind == bkCustom)
        return {};
    QPixmap glyph = StylePixmap(info.glyph);
    // A style with no picture for the first choice gives a null pixmap; for bkOK the apply
    // button's picture is then used.
    return glyph.isNull() ? StylePixmap(info.fallback) : glyph;
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    FKind = kind;
    if (kind == bkCustom)
        return;
    const KindInfo &info = Kinds[kind];
    // A kind glyph is one image, so the count is reset before SetGlyph slices it; with an old
    // count of 3 a 16-pixel glyph would be cut to a 5-pixel slice.
    FNumGlyphs = 1;
    SetGlyph(KindGlyph(kind));
    FModalResult = info.modalResult;
    setDefault(info.isDefault);
}

void TBitBtn::SetGlyph(const QPixmap &glyph)
{
    FGlyph = glyph;
    ShowFirstGlyph();
}

void TBitBtn::SetNumGlyphs(int count)
{
    // The clamp keeps the slice width in GlyphImage from dividing by zero: 0 becomes 1 and 9
    // becomes 4.
    FNumGlyphs = qBound(1, count, 4);
    ShowFirstGlyph();
}

QPixmap TBitBtn::GlyphImage(int index) const
{
    if (FGlyph.isNull() || index < 0 || index >= FNumGlyphs)
        return {};
    // Integer division drops leftover columns: a 50-pixel strip of 3 gives slices 16 wide at x 0,
    // 16 and 32, and the last 2 columns are never shown.
    const int width = FGlyph.width() / FNumGlyphs;
    return FGlyph.copy(index * width, 0, width, FGlyph.height());
}

void TBitBtn::ShowFirstGlyph()
{
    const QPixmap up = GlyphImage(0);
    // With no glyph the icon is cleared, not left on the previous picture; the icon size is in
    // device-independent pixels, so a 32-pixel slice at ratio 2 shows at 16.
    setIcon(up.isNull() ? QIcon() : QIcon(up));
    if (!up.isNull())
        setIconSize(up.size() / up.devicePixelRatio());
}

} // namespace vyr
