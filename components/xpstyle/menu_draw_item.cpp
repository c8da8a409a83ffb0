// The style's menu item handlers on Qt's menus: what the toolkit tells about an
// item (its style option and the menu widget that draws it) becomes the state the
// XP menu painter draws from.
#include "components/xp/canvas.h"
#include "components/xp/color.h"
#include "components/xpstyle/menu_item_layout.h"
#include "components/xpstyle/paint_menu_item.h"
#include "components/xpstyle/zq_xp_style.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace vyr {
namespace {

using namespace xpstyle;

// The size of a menu's images (the image list's).
constexpr int MenuImageSize = 16;
// An image with an alpha channel leaves out its transparent pixels by their alpha;
// this key stands for no colour of its own, so its black pixels stay.
constexpr xp::TColor AlphaImageKey = xp::Rgb(255, 0, 255);
// The width at the item's right end where a submenu's arrow stands.
constexpr int SubMenuArrowWidth = 16;

TBitmap MenuImage(const QStyleOptionMenuItem &item)
{
    TBitmap image;
    if (item.icon.isNull())
        return image;
    image.Image = item.icon.pixmap(QSize(MenuImageSize, MenuImageSize), 1.0, QIcon::Normal).toImage();
    if (image.Image.hasAlphaChannel())
        image.FixedTransparentColor = AlphaImageKey;
    return image;
}

TMenuItemState MenuItemStateOf(const QStyleOptionMenuItem &item, bool menuBarItem)
{
    TMenuItemState state;
    state.MenuBarItem = menuBarItem;
    state.DrawState = OwnerDrawStateOf(menuBarItem, item.state.testFlag(QStyle::State_Selected),
                                       item.state.testFlag(QStyle::State_Sunken));
    state.Checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;
    state.Enabled = item.state.testFlag(QStyle::State_Enabled);
    state.Default = item.menuItemType == QStyleOptionMenuItem::DefaultItem;
    state.Separator = item.menuItemType == QStyleOptionMenuItem::Separator;
    state.HasImage = !item.icon.isNull();
    state.Image = MenuImage(item);
    // A drop-down item's text holds its short-cut after a tab.
    const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
    state.Caption = tab < 0 ? item.text : item.text.left(tab);
    if (tab >= 0)
        state.ShortCut = item.text.mid(tab + 1);
    state.Font = item.font;
    return state;
}

// The last item the bar shows, in the bar's coordinates; empty when it shows none.
QRect LastBarItem(const QMenuBar &bar)
{
    const QList<QAction *> items = bar.actions();
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        if ((*it)->isVisible() && !bar.actionGeometry(*it).isEmpty())
            return bar.actionGeometry(*it);
    return QRect();
}

// The right edge of the form's client area, in the bar's coordinates.
int ClientRightOf(const QMenuBar &bar)
{
    const QWidget *form = bar.window();
    return form->width() - bar.mapTo(form, QPoint(0, 0)).x();
}

void PaintBarEnd(const QStyleOption &option, QPainter &painter, const QMenuBar &bar)
{
    const QRect last = LastBarItem(bar);
    if (last.isEmpty())
        return;
    TCanvas canvas(painter, option.palette, bar.font());
    PaintMenuBarEnd(canvas, TRect::FromQRect(last), ClientRightOf(bar));
}

bool IsItemElement(QStyle::ControlElement element)
{
    return element == QStyle::CE_MenuItem || element == QStyle::CE_MenuBarItem;
}

// Only items of a menu: scrollers, tear-offs and margins keep the toolkit's look.
bool IsMenuEntry(const QStyleOptionMenuItem &item)
{
    switch (item.menuItemType) {
    case QStyleOptionMenuItem::Normal:
    case QStyleOptionMenuItem::DefaultItem:
    case QStyleOptionMenuItem::Separator:
    case QStyleOptionMenuItem::SubMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TZqXPStyle::IsMenuBarItem(const QWidget *menu)
{
    return qobject_cast<const QMenuBar *>(menu) != nullptr;
}

void TZqXPStyle::MenuDrawItem(QStyle::ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget, QStyle *base) const
{
    if (element == QStyle::CE_MenuBarEmptyArea) {
        base->drawControl(element, option, painter, widget);
        if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
            PaintBarEnd(*option, *painter, *bar);
        return;
    }
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!IsItemElement(element) || !item || !IsMenuEntry(*item)) {
        base->drawControl(element, option, painter, widget);
        return;
    }
    const bool menuBarItem = IsMenuBarItem(widget);
    {
        TCanvas canvas(*painter, item->palette, item->font);
        PaintMenuItem(canvas, TRect::FromQRect(item->rect), MenuItemStateOf(*item, menuBarItem));
    }
    // The toolkit's own arrow, as the platform adds to an owner-drawn submenu item.
    if (!menuBarItem && item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOption arrow = *option;
        arrow.rect = QRect(item->rect.right() + 1 - SubMenuArrowWidth, item->rect.top(), SubMenuArrowWidth,
                           item->rect.height());
        base->drawPrimitive(QStyle::PE_IndicatorArrowRight, &arrow, painter, widget);
    }
}

QSize TZqXPStyle::MenuMeasureItem(QStyle::ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget, QStyle *base) const
{
    QSize measured = base->sizeFromContents(type, option, size, widget);
    const bool menuBarItem = type == QStyle::CT_MenuBarItem || IsMenuBarItem(widget);
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option); item && menuBarItem) {
        const QRect caption = QFontMetrics(item->font).boundingRect(QRect(), Qt::TextShowMnemonic, item->text);
        measured.setWidth(std::max(measured.width(), MenuBarItemMinWidth(caption.width(), !item->icon.isNull())));
    }
    return MeasureMenuItem(measured, menuBarItem);
}

} // namespace vyr
