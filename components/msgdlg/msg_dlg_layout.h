#pragma once
// Where the parts of a message dialog go, from the measured size of its text alone:
// icon at the top left, text to its right (centred on the icon's band when lower
// than it), the row of buttons centred under both. No window is needed.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace vyr {

inline constexpr int MsgDlgIconSize = 32;

struct MsgDlgLayoutInput
{
    bool showIcon = true;
    int textWidth = 0;   // widest line
    int textHeight = 0;  // all lines
    int buttonCount = 0;
    int indent = 14;
    int btnWidth = 75;
    int btnSpace = 15;
    int btnHeight = 25;
};

struct MsgDlgLayout
{
    QRect icon;                 // null when the icon is not shown
    QRect text;                 // the text's panel
    std::vector<QRect> buttons; // in the order they are added
    QSize client;               // the window's client area
};

MsgDlgLayout LayoutMsgDlg(const MsgDlgLayoutInput &in);

// The outer top-left corner that centres a window of this client size and frame on
// the screen area: the window with its title bar and borders is centred, not its
// client area.
QPoint CentredOuterTopLeft(const QRect &area, QSize client, const QMargins &frame);

} // namespace vyr
