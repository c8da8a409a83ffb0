#pragma once
// The bitmap button: a push button with a glyph picture, a kind that gives it its
// standard glyph and modal result, and the layout data the XP painters draw it from.
#include <QPixmap>
#include <QPushButton>

namespace vyr {

enum TBitBtnKind : quint8 {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll,
};

// Where the glyph sits against the caption.
enum TButtonLayout : quint8 { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TBitBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit TBitBtn(QWidget *parent = nullptr);

    // Setting a kind other than bkCustom gives the button the kind's glyph and modal
    // result; OK and Yes are also marked default. The caption is left alone.
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind kind);

    // The picture: NumGlyphs images of equal width side by side (up, disabled, ...);
    // the first one is what the button shows on its own.
    const QPixmap &Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap &glyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count);
    // One of the NumGlyphs images (index 0 = up); null when there is no glyph.
    QPixmap GlyphImage(int index) const;

    // Pixels between glyph and caption.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int pixels) { FSpacing = pixels; update(); }
    // Pixels from the edge to the glyph; -1 centres glyph and caption together.
    int Margin() const { return FMargin; }
    void SetMargin(int pixels) { FMargin = pixels; update(); }
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout layout) { FLayout = layout; update(); }

    bool Default() const { return isDefault(); }
    void SetDefault(bool on) { setDefault(on); }

    // What pressing the button makes of its window's modal showing (0 = nothing).
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }

    qint32 HelpContext() const { return FHelpContext; }
    void SetHelpContext(qint32 context) { FHelpContext = context; }

    // The standard glyph of a kind (null for bkCustom).
    static QPixmap KindGlyph(TBitBtnKind kind);

private:
    void ShowFirstGlyph();

    TBitBtnKind FKind = bkCustom;
    QPixmap FGlyph;
    int FNumGlyphs = 1;
    int FSpacing = 4;
    int FMargin = -1;
    TButtonLayout FLayout = blGlyphLeft;
    int FModalResult = 0;
    qint32 FHelpContext = 0;
};

} // namespace vyr
