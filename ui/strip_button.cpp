/*
 * Paints and runs the bitmap buttons of the button strip. PaintStripButton draws from a
 * StripButtonState snapshot alone, in order: face fill, bevel, hot frame, centred picture and
 * caption, focus rectangle. TStripButton builds that snapshot from its widget state plus a hot
 * flag set on enter and cleared on leave, then routes Enter through the base button's Space
 * handling.
 */
#include "ui/strip_button.h"

#include "platform/fonts.h"
#include "ui/bevel_lines.h"
#include "ui/painter_state.h"

#include <QKeyEvent>
#include <QPainter>

namespace vyr {
namespace {

constexpr int HotFrameWidth = 2;
constexpr int GlyphSpacing = 4;   // between picture and caption

// Raised, an extra shadow line runs inside the bottom and right edges; pressed, the two outer
// colours swap and that line is dropped, so the face looks sunk.
void DrawBevel(QPainter &p, const QRect &r, bool down)
{
    DrawBevelLines(p, r, down ? BevelColours::DarkShadow : BevelColours::Light,
                   down ? BevelColours::Light : BevelColours::DarkShadow);
    if (!down) {
        p.setPen(BevelColours::Shadow);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

bool IsEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The same key event with Space in Enter's place.
QKeyEvent AsSpace(const QKeyEvent *event)
{
    return QKeyEvent(event->type(), Qt::Key_Space, event->modifiers(), QStringLiteral(" "), event->isAutoRepeat(),
                     ushort(event->count()));
}

} // namespace

void PaintStripButton(QPainter &p, const QRect &rect, const StripButtonState &state, const QPixmap &glyph,
                      const QString &caption, const QPalette &palette)
{
    PainterState keep(p);
    const QColor face = palette.color(QPalette::Button);
    p.fillRect(rect, state.down ? HighlightColor : face);
    DrawBevel(p, rect, state.down);
    // The frame shows only on an enabled, unpressed button; the half-pixel inset puts the 2-pixel
    // pen on whole pixels.
    if (state.hot && state.enabled && !state.down) {
        p.setPen(QPen(HotTrackColor, HotFrameWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
    }

    // Picture and caption centred together; pressed, both move by a pixel.
    const QPixmap picture = GlyphState(glyph, state.enabled);
    const QFontMetrics fm(p.font());
    // The mnemonic marker is drawn as an underline, not a character, so "&Sair" is measured as
    // "Sair".
    const int textWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const int contentWidth = GlyphSize + (textWidth ? GlyphSpacing + textWidth : 0);
    const int shift = state.down ? 1 : 0;
    // Example: a 100-pixel rect with 60 pixels of content starts drawing 20 pixels in, or 21 when
    // pressed.
    const int x = rect.left() + (rect.width() - contentWidth) / 2 + shift;
    const int y = rect.top() + (rect.height() - GlyphSize) / 2 + shift;
    p.drawPixmap(x, y, picture);
    if (textWidth) {
        const QRect textRect(x + GlyphSize + GlyphSpacing, rect.top() + shift, textWidth + 1, rect.height());
        // Pressed, the caption takes the face colour against the highlight fill; disabled
        // overrides both.
        QColor text = state.down ? face : Qt::black;
        if (!state.enabled)
            text = palette.color(QPalette::Disabled, QPalette::Text);
        p.setPen(text);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
    }
    if (state.focused) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // An integer drawRect strokes one pixel past right and bottom, so -5 leaves the same
        // 4-pixel margin as the left and top.
        p.drawRect(rect.adjusted(4, 4, -5, -5));
    }
}

TStripButton::TStripButton(ButtonPicture picture, const QString &caption, QWidget *parent)
    : QAbstractButton(parent), m_glyph(ButtonGlyph(picture))
{
    setFont(TahomaFont(8, true));
    setText(caption);   // "&Sair": Alt+S clicks it
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
}

// A snapshot of the current look, for PaintStripButton.
StripButtonState TStripButton::State() const
{
    StripButtonState s;
    s.enabled = isEnabled();
    s.hot = m_hot;
    s.down = isDown();
    s.focused = hasFocus();
    return s;
}

void TStripButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    PaintStripButton(p, rect(), State(), m_glyph, text(), palette());
}

void TStripButton::enterEvent(QEnterEvent *event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

// The suite's bitmap buttons are pressed by Enter as by Space: down on the press,
// clicked on the release.
void TStripButton::keyPressEvent(QKeyEvent *event)
{
    HandleKey(event);
}

void TStripButton::keyReleaseEvent(QKeyEvent *event)
{
    HandleKey(event);
}

// The copy keeps type, modifiers and auto-repeat, so the base button goes down on the press and
// clicks on the release. Copying its acceptance back lets a key the button ignores go on to the
// parent.
void TStripButton::HandleKey(QKeyEvent *event)
{
    QKeyEvent space = AsSpace(event);
    QKeyEvent *handled = IsEnter(event) ? &space : event;
    if (event->type() == QEvent::KeyPress)
        QAbstractButton::keyPressEvent(handled);
    else
        QAbstractButton::keyReleaseEvent(handled);
    event->setAccepted(handled->isAccepted());
}

void TStripButton::leaveEvent(QEvent *event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace vyr
