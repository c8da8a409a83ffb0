/*
 * A proxy style that hands menu item drawing and measuring back to the owning XP style, passing
 * its own base style along, and leaves every other element and size to QProxyStyle. Take puts a
 * menu widget on this style and filters its events, so each action added to that menu later is
 * passed to the owner's StyleMenuItem.
 */
#include "components/xpstyle/menu_style.h"

#include "components/xpstyle/zq_xp_style.h"

#include <QActionEvent>
#include <QEvent>

namespace vyr {
namespace {

bool IsMenuItemElement(QStyle::ControlElement element)
{
    return element == QStyle::CE_MenuItem || element == QStyle::CE_MenuBarItem
        || element == QStyle::CE_MenuBarEmptyArea;
}

} // namespace

TMenuStyle::TMenuStyle(TZqXPStyle *owner) : QProxyStyle(), FOwner(owner)
{
    // Qt's parent ownership deletes this style together with its owner.
    setParent(owner);
}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    if (IsMenuItemElement(element)) {
        FOwner->MenuDrawItem(element, option, painter, widget, baseStyle());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    if (type == CT_MenuItem || type == CT_MenuBarItem)
        return FOwner->MenuMeasureItem(type, option, size, widget, baseStyle());
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TMenuStyle::Take(QWidget *menu)
{
    menu->setStyle(this);
    // Installing twice would only move the filter to the front: it runs once.
    menu->installEventFilter(this);
}

bool TMenuStyle::eventFilter(QObject *watched, QEvent *event)
{
    // Only ActionAdded is acted on; every event still goes on to QProxyStyle's filter, so nothing
    // is consumed here.
    if (event->type() == QEvent::ActionAdded)
        FOwner->StyleMenuItem(static_cast<QActionEvent *>(event)->action());
    return QProxyStyle::eventFilter(watched, event);
}

} // namespace vyr
