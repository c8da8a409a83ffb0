/*
 * Paints a radio button by copying one cell of a resource picture that holds the button's images
 * side by side. The cell is chosen from Hot and Checked, and its ring edge is blended toward the
 * control's colour. The picture's top-left colour is treated as transparent so that the control's
 * colour shows through. The picture is loaded and converted afresh on every paint.
 */
#include "components/xp/blend.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

#include <QFile>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped at file scope.
static void InitComponentResources() { Q_INIT_RESOURCE(components); }

namespace vyr::xpstyle {

QImage LoadRadioButtonImage()
{
    InitComponentResources();
    return QImage(QString::fromLatin1(RadioButtonResource));
}

int RadioButtonCellLeft(const TRadioButtonState &state)
{
    const int left = state.Hot ? RadioHotCellLeft : RadioFirstCellLeft;
    // Checked moves one cell right; a hot, checked button starts at RadioHotCellLeft +
    // RadioCellWidth.
    return state.Checked ? left + RadioCellWidth : left;
}

namespace {

// The ring's outermost pixels take the half-way colour of the control's own, so the
// ring's edge melts into whatever the button stands on.
void BlendRingEdge(QImage &picture, int cellLeft, TColor mix)
{
    const QRgb rgb = xp::ToQColor(mix).rgb();
    const int cx = cellLeft + RadioCentre;
    const int cy = RadioCentreRow;
    // Each listed offset is set in all four mirror positions round the cell's centre.
    for (const xp::TPixelOffset &o : xp::RadioRingEdge)
        for (const int sx : {-1, 1})
            for (const int sy : {-1, 1})
                picture.setPixel(cx + sx * o.X, cy + sy * o.Y, rgb);
}

} // namespace

void PaintRadioButton(TCanvas &canvas, const TRect &client, const TRadioButtonState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    TRect r = client;
    if (state.LeftJustify)
        r.Left = r.Right - RadioButtonSize;
    else
        r.Right = r.Left + RadioButtonSize;
    canvas.FillRect(r, state.Color);
    // The box is centred vertically; a client 17 high with a size of 13 moves the top down 2.
    r.Top = r.Top + (r.Height() - RadioButtonSize) / 2;
    r.Bottom = r.Top + RadioButtonSize;

    QImage picture = LoadRadioButtonImage();
    if (picture.isNull())
        return;
    // In RGB32, setPixel takes a colour rather than a palette index, whatever format the resource
    // had.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const int x0 = RadioButtonCellLeft(state);
    BlendRingEdge(picture, x0, xp::BlendColor(canvas, state.Color, xp::RadioRing, RadioRingMix));

    // The magenta ground takes the control's colour.
    canvas.SetBrushColor(state.Color);
    // The top-left pixel gives the transparent colour; the copied source rows start at 1.
    const TColor transparent = xp::FromQColor(picture.pixelColor(0, 0));
    canvas.CopyTransparent(r, picture, TRect{x0, 1, x0 + RadioButtonSize, 1 + RadioButtonSize}, transparent);
}

} // namespace vyr::xpstyle
