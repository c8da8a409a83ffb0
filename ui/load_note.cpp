/*
 * A boxed grid note shown during a load. Begin restarts the clock and the schedule, Progress shows
 * and repaints the note when the schedule allows, and End hides it.
 */
#include "ui/load_note.h"

namespace vyr {

QString LoadNoteText(int rows)
{
    return QStringLiteral("Carregando o catálogo... %1 linhas").arg(rows);
}

TLoadNote::TLoadNote(QWidget *over) : TGridNote(over, NoteLook::Boxed)
{
    setObjectName(QStringLiteral("LoadNote"));
}

void TLoadNote::Begin()
{
    m_schedule.Start();
    m_clock.start();
}

void TLoadNote::Progress(int rowsFetched)
{
    // Before Begin or after End the clock is invalid, so no progress is shown.
    if (!m_clock.isValid() || !m_schedule.Due(m_clock.elapsed()))
        return;
    SetText(LoadNoteText(rowsFetched));
    if (isHidden()) {
        raise();
        show();
    }
    repaint();   // this note alone, now: the event loop is not running
}

void TLoadNote::End()
{
    m_clock.invalidate();
    hide();
}

} // namespace vyr
