#pragma once
// The note of a long load over the grid: "Carregando o catálogo... N linhas". A load
// is synchronous, so the note is painted on its own, from the fetch's progress, with
// no event handled meanwhile: the keys and clicks of that time wait for the load's end.
#include "ui/grid_note.h"
#include "ui/load_note_schedule.h"

#include <QElapsedTimer>

namespace vyr {

// The note's text for `rows` rows fetched.
QString LoadNoteText(int rows);

class TLoadNote : public TGridNote {
    Q_OBJECT
public:
    explicit TLoadNote(QWidget *over);

    void Begin();                  // a load starts
    void Progress(int rowsFetched);  // from the fetch, after each row
    void End();                    // the load is over, whatever its outcome

private:
    QElapsedTimer m_clock;
    LoadNoteSchedule m_schedule;
};

// Begin() on construction, End() on destruction: the note goes also when the load fails.
class LoadNoteScope {
public:
    explicit LoadNoteScope(TLoadNote &note) : m_note(note) { m_note.Begin(); }
    ~LoadNoteScope() { m_note.End(); }
    LoadNoteScope(const LoadNoteScope &) = delete;
    LoadNoteScope &operator=(const LoadNoteScope &) = delete;

private:
    TLoadNote &m_note;
};

} // namespace vyr
