#include "msg_dlg_layout.h"

#include <algorithm>

namespace vyr {
namespace {

// The panel is a little wider than the text so that the last glyph is never clipped.
constexpr int TextPanelSlack = 4;

} // namespace

MsgDlgLayout LayoutMsgDlg(const MsgDlgLayoutInput &in)
{
    MsgDlgLayout out;
    int w = in.indent;
    int h = in.indent;

    if (in.showIcon) {
        out.icon = QRect(in.indent, in.indent, MsgDlgIconSize, MsgDlgIconSize);
        w = h = in.indent + MsgDlgIconSize;
    }

    // A text lower than the icon is centred on its band; a taller one starts at the margin
    // (integer division truncates toward zero, as the arithmetic always did).
    const int top = std::max(in.indent + (MsgDlgIconSize - in.textHeight) / 2, in.indent);
    out.text = QRect(w + in.indent, top, in.textWidth + TextPanelSlack, in.textHeight);
    w = out.text.left() + out.text.width() + 2 * in.indent;
    h = std::max(top + in.textHeight, h);

    const int n = in.buttonCount;
    int x = (w - n * in.btnWidth - (n - 1) * in.btnSpace) / 2;
    if (x < 0)
        x = in.indent;
    for (int i = 0; i < n; ++i) {
        out.buttons.emplace_back(x, h + in.indent, in.btnWidth, in.btnHeight);
        x += in.btnWidth + in.btnSpace;
    }
    h += n > 0 ? in.btnHeight + 2 * in.indent : in.indent;
    // A row wider than the text widens the window to the last button's edge plus the margin.
    if (x > w)
        w = x + in.indent - in.btnSpace;

    out.client = QSize(w, h);
    return out;
}

QPoint CentredOuterTopLeft(const QRect &area, QSize client, const QMargins &frame)
{
    const QSize outer = client.grownBy(frame);
    return QPoint(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

} // namespace vyr
