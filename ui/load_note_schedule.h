#pragma once
// When the note of a long load is painted: not before the load has run half a
// second, then at most ten times a second. Pure: the caller gives the time.
#include <QtGlobal>

namespace vyr {

inline constexpr qint64 LoadNoteDelayMs = 500;
inline constexpr qint64 LoadNoteIntervalMs = 100;

class LoadNoteSchedule {
public:
    // A load begins.
    void Start() { m_lastPaintMs = -1; }
    // Whether to paint the note now, `elapsedMs` after the load began; a yes counts
    // as a paint.
    bool Due(qint64 elapsedMs);
    bool Shown() const { return m_lastPaintMs >= 0; }

private:
    qint64 m_lastPaintMs = -1;
};

} // namespace vyr
