#include "components/xpstyle/menu_style.h"

#include "components/xpstyle/zq_xp_style.h"

namespace vyr {

TMenuStyle::TMenuStyle(TZqXPStyle *owner) : QProxyStyle(), FOwner(owner)
{
    setParent(owner);
}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (element == CE_MenuItem || element == CE_MenuBarItem) {
        FOwner->MenuDrawItem(element, option, painter, widget, baseStyle());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    if (type == CT_MenuItem)
        return FOwner->MenuMeasureItem(option, size, widget, baseStyle());
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace vyr
