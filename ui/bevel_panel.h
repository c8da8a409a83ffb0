#pragma once
// A panel of the window's design: a plain colour with an optional outer and inner
// bevel of one pixel each, raised or lowered.
#include <QColor>
#include <QWidget>

namespace vyr {

enum class Bevel { None, Raised, Lowered };

struct PanelLook {
    QColor colour;
    Bevel outer = Bevel::None;
    Bevel inner = Bevel::None;
};

// Paints a panel's face and bevels into `rect`; stateless, restores the painter.
void PaintPanel(QPainter &p, const QRect &rect, const PanelLook &look);

class TBevelPanel : public QWidget {
    Q_OBJECT
public:
    TBevelPanel(const PanelLook &look, QWidget *parent);
    const PanelLook &Look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelLook m_look;
};

} // namespace vyr
