#pragma once
// The bitmap buttons of the window's button strip: a picture (two-state bitmap,
// normal and greyed) beside an optional caption, with hot tracking. A class of our
// own, not a QPushButton: the XP style component leaves it alone.
#include "ui/button_pictures.h"

#include <QAbstractButton>
#include <QColor>

namespace vyr {

// What a strip button looks like at one moment.
struct StripButtonState {
    bool enabled = true;
    bool hot = false;       // the mouse is over it
    bool down = false;      // pressed
    bool focused = false;
};

// Colours of the strip's hot tracking (0x00BBGGRR values of the design, as RGB).
inline const QColor HotTrackColor(255, 199, 60);
inline const QColor HighlightColor(106, 141, 244);

// Paints a button into `rect`; stateless, restores the painter.
void PaintStripButton(QPainter &p, const QRect &rect, const StripButtonState &state, const QPixmap &glyph,
                      const QString &caption, const QPalette &palette);

class TStripButton : public QAbstractButton {
    Q_OBJECT
public:
    TStripButton(ButtonPicture picture, const QString &caption, QWidget *parent);

    StripButtonState State() const;
    const QPixmap &Glyph() const { return m_glyph; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // A key press or release to the button's own handling, Enter as Space.
    void HandleKey(QKeyEvent *event);

    QPixmap m_glyph;
    bool m_hot = false;
};

} // namespace vyr
