#pragma once
// The XP painter of a menu item, drop-down or menu bar, and of the bar's white end:
// stateless functions of a canvas, the item's rectangle and what the item shows.
#include "components/xp/canvas.h"
#include "components/xpstyle/menu_item_layout.h"

#include <QFont>
#include <QString>

namespace vyr::xpstyle {

using xp::TBitmap;
using xp::TCanvas;

struct TMenuItemState {
    bool MenuBarItem = false;
    TOwnerDrawState DrawState;
    bool Checked = false;
    bool Enabled = true;
    bool Default = false;   // drawn in bold
    bool Separator = false; // only the line is drawn
    bool HasImage = false;  // the item names an image (it may have none to show)
    TBitmap Image;          // shown centred in the image column
    QString Caption;        // "&" marks the access key
    QString ShortCut;       // its text form; drop-down items only
    QFont Font;
};

// The whole item in item; nothing else draws it.
void PaintMenuItem(TCanvas &canvas, const TRect &item, const TMenuItemState &state);

// The rest of the bar right of its last item, in white.
void PaintMenuBarEnd(TCanvas &canvas, const TRect &lastItem, int clientRight);

} // namespace vyr::xpstyle
