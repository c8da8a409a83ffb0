#pragma once
// Owner-drawn menus on Qt: a proxy style set on each menu widget the XP style took
// over (menu bars, pop-up menus and submenus; Qt does not pass a widget's style on
// to submenus). Items, and the bar's empty area, are measured and drawn by the
// style's handlers, MenuMeasureItem and MenuDrawItem. An item added to such a menu
// later is styled when it is added, with its submenu.
#include <QProxyStyle>

namespace vyr {

class TZqXPStyle;

class TMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit TMenuStyle(TZqXPStyle *owner);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    // Makes the menu widget owner-drawn: it takes this style and from then on has
    // every item added to it styled.
    void Take(QWidget *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TZqXPStyle *FOwner;
};

} // namespace vyr
