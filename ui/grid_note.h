#pragma once
// A note over the catalogue grid, centred on it: "Nenhuma entrada encontrada." over
// the grid's background after a search that found nothing, and the progress of a long
// load in a small box of its own. Clicks, the wheel and tooltips go through it to the
// grid.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace vyr {

namespace NoteColours {
inline const QColor Text(96, 96, 96);
inline const QColor BoxFace(255, 255, 225);
inline const QColor BoxBorder(128, 128, 128);
} // namespace NoteColours

inline constexpr int NoteBoxMargin = 8;   // pixels between the box's border and its text

enum class NoteLook {
    Plain,   // text alone, over what lies below
    Boxed,   // text in an opaque box: painting it paints nothing else
};

struct GridNoteState {
    QString text;
    NoteLook look = NoteLook::Plain;
    QFont font;
};

// The note into `rect` (the note widget's own rectangle).
void PaintGridNote(QPainter &p, const QRect &rect, const GridNoteState &state);

class TGridNote : public QWidget {
    Q_OBJECT
public:
    // A hidden note over `over` (the grid's viewport), kept centred on it.
    TGridNote(QWidget *over, NoteLook look);

    void SetText(const QString &text);
    QString Text() const { return m_state.text; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Centre();

    QWidget *m_over;
    GridNoteState m_state;
};

} // namespace vyr
