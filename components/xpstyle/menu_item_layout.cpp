/*
 * Pure geometry and state mapping for owner-drawn menu items. Measured sizes grow by fixed
 * amounts, and an item's rectangle splits into an image column and a text area; the check box,
 * check mark, caption and separator line are then placed from those two. Owner-draw flags come
 * from cursor and open-menu state, and those flags in turn pick the highlight.
 */
#include "components/xpstyle/menu_item_layout.h"

#include <algorithm>

namespace vyr::xpstyle {

QSize MeasureMenuItem(QSize measured, bool menuBarItem)
{
    if (menuBarItem)
        return measured;
    // Example: a drop-down item measured at 100 by 20 becomes 174 by 25 (24 plus 50 wider, 5
    // taller).
    return QSize(measured.width() + MenuExtraWidth, measured.height() + MenuExtraHeight);
}

int MenuBarItemMinWidth(int captionWidth, bool hasImage)
{
    return (hasImage ? MenuImageColumnWidth : 0) + MenuTextMargin + captionWidth + MenuTextMargin;
}

TOwnerDrawState OwnerDrawStateOf(bool menuBarItem, bool underCursor, bool menuOpen)
{
    if (!menuBarItem)
        return {underCursor, false};
    // A bar item never gets both flags: with the cursor on it, an open menu makes it selected and
    // a closed one makes it hot-lit.
    return {underCursor && menuOpen, underCursor && !menuOpen};
}

TMenuHighlight MenuHighlightOf(bool menuBarItem, TOwnerDrawState state)
{
    if (!state.Selected && !state.HotLight)
        return TMenuHighlight::None;
    if (!menuBarItem)
        return TMenuHighlight::DropDown;
    return state.HotLight ? TMenuHighlight::BarHot : TMenuHighlight::BarSelected;
}

TMenuItemRects MenuItemRects(const TRect &item, bool menuBarItem, bool hasImage)
{
    // For a bar item without an image, g is 0, so the image column is zero wide and the text area
    // is the whole item.
    const int g = menuBarItem && !hasImage ? 0 : MenuImageColumnWidth;
    return {TRect{item.Left, item.Top, item.Left + g, item.Bottom},
            TRect{item.Left + g, item.Top, item.Right, item.Bottom}};
}

TRect MenuCheckBox(const TRect &imageColumn)
{
    return imageColumn.Shrunk(MenuCheckInset);
}

TRect MenuCheckMarkRect(const TRect &checkBox)
{
    // Odd remainders are truncated, so the rectangle can be a pixel larger than the mark: an
    // 18-wide box gives dx = (18 - 9) / 2 = 4 and a width of 18 - 8 = 10.
    const int dx = (checkBox.Width() - MenuCheckMarkWidth) / 2;
    const int dy = (checkBox.Height() - MenuCheckMarkHeight) / 2;
    return TRect{checkBox.Left + dx, checkBox.Top + dy, checkBox.Right - dx, checkBox.Bottom - dy};
}

TMenuLine MenuSeparatorLine(const TRect &textArea)
{
    return {textArea.Left + MenuTextMargin, textArea.Right, (textArea.Top + textArea.Bottom) / 2};
}

TRect MenuCaptionRect(const TRect &textArea)
{
    return TRect{textArea.Left + MenuTextMargin, textArea.Top, textArea.Right - MenuTextMargin, textArea.Bottom};
}

TRect MenuBarEndRect(const TRect &lastItem, int clientRight)
{
    // std::max keeps the rectangle from inverting when the last item already reaches or passes
    // clientRight; it is then zero wide.
    return TRect{lastItem.Right, lastItem.Top, std::max(lastItem.Right, clientRight), lastItem.Bottom};
}

} // namespace vyr::xpstyle
