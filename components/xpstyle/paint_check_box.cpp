/*
 * Paints a check box. The box's column is filled with the control colour, then a 13-pixel square
 * with a state-dependent face and border is drawn, then a hot or resting inner frame. Last comes
 * either a fill for the grayed state or a check mark.
 */
#include "components/xp/frames.h"
#include "components/xp/marks.h"
#include "components/xp/palette.h"
#include "components/xpstyle/paint_colors.h"
#include "components/xpstyle/painters.h"

namespace vyr::xpstyle {
namespace {

// The column the box stands in: at the right edge for a caption on the left.
TRect BoxColumn(const TRect &client, bool leftJustify, int size)
{
    TRect r = client;
    if (leftJustify)
        r.Left = r.Right - size;
    else
        r.Right = r.Left + size;
    return r;
}

TColor BoxBrush(const TCheckBoxState &s)
{
    if (!s.Enabled)
        return xp::clWindow;
    if (s.LButtonDown || s.Pressed)
        return xp::ButtonDownFace;
    return xp::ButtonFace;
}

} // namespace

void PaintCheckBox(TCanvas &canvas, const TRect &client, const TCheckBoxState &state)
{
    xp::TCanvasStateSaver saved(canvas);
    TRect r = BoxColumn(client, state.LeftJustify, CheckBoxSize);
    canvas.FillRect(r, state.Color);

    // A box of 13 by 13, one pixel above the centre.
    r.Top = r.Top + (r.Height() - CheckBoxSize) / 2 - 1;
    r.Bottom = r.Top + CheckBoxSize;
    canvas.SetBrushColor(BoxBrush(state));
    canvas.SetPenColor(state.Enabled ? xp::CheckBorder : xp::clBtnShadow);
    canvas.Rectangle(r);

    r.Shrink(1);
    if (state.Enabled) {
        // A held box gets no inner frame unless hot, and a disabled box gets none at all.
        if (state.Hot)
            xp::DrawDoubleFrame(canvas, r, xp::HotFrame);
        else if (!state.LButtonDown && !state.Pressed)
            xp::DrawDoubleFrame(canvas, r, xp::CheckFrame);
    }

    // Grayed takes precedence over Checked, so a grayed box never shows the mark; its fill sits
    // two pixels further in.
    if (state.Grayed) {
        r.Shrink(2);
        canvas.FillRect(r, state.Hot ? xp::CheckGreen : xp::CheckGrayed);
    } else if (state.Checked) {
        canvas.SetPenColor(state.Enabled ? xp::CheckGreen : xp::clBtnShadow);
        xp::DrawCheckMark(canvas, r);
    }
}

} // namespace vyr::xpstyle
