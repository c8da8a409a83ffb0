/*
 * Draws a centred note over another widget. TGridNote holds a GridNoteState, which PaintGridNote
 * draws on each paint event. SetText recentres the note, and so does every resize of the covered
 * widget, which an event filter sees. The note starts hidden and lets mouse events pass through.
 */
#include "ui/grid_note.h"

#include "platform/fonts.h"
#include "ui/painter_state.h"

#include <QEvent>
#include <QPainter>

namespace vyr {

void PaintGridNote(QPainter &p, const QRect &rect, const GridNoteState &state)
{
    PainterState keep(p);
    if (state.look == NoteLook::Boxed) {
        p.fillRect(rect, NoteColours::BoxFace);
        p.setPen(NoteColours::BoxBorder);
        // Shrunk by one pixel so the right and bottom border lines fall inside the rectangle.
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    p.setFont(state.font);
    p.setPen(NoteColours::Text);
    p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, state.text);
}

TGridNote::TGridNote(QWidget *over, NoteLook look) : QWidget(over), m_over(over)
{
    m_state.look = look;
    m_state.font = TahomaFont(8, true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A boxed note covers its whole rectangle: repainting it paints nothing below.
    setAttribute(Qt::WA_OpaquePaintEvent, look == NoteLook::Boxed);
    setAttribute(Qt::WA_NoSystemBackground, look == NoteLook::Plain);
    hide();
    over->installEventFilter(this);
}

void TGridNote::SetText(const QString &text)
{
    m_state.text = text;
    Centre();
}

void TGridNote::Centre()
{
    const QSize text = QFontMetrics(m_state.font).size(Qt::TextSingleLine, m_state.text);
    const int margin = m_state.look == NoteLook::Boxed ? NoteBoxMargin : 0;
    const QSize size = text + QSize(2 * margin, 2 * margin);
    const QRect area = m_over->rect();
    // Halving the spare room centres the note: in a 100-pixel-wide area a 40-pixel note starts at
    // 30, and a note wider than the area gets a negative offset.
    setGeometry(QRect(QPoint(area.left() + (area.width() - size.width()) / 2,
                             area.top() + (area.height() - size.height()) / 2), size));
}

void TGridNote::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    PaintGridNote(p, rect(), m_state);
}

bool TGridNote::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_over && event->type() == QEvent::Resize)
        Centre();
    // Returning false still lets the covered widget handle its own resize.
    return false;
}

} // namespace vyr
