/*
 * Answers whether to paint now, and records each yes as the last paint time.
 */
#include "ui/load_note_schedule.h"

namespace vyr {

bool LoadNoteSchedule::Due(qint64 elapsedMs)
{
    if (elapsedMs <= LoadNoteDelayMs)
        return false;
    if (m_lastPaintMs >= 0 && elapsedMs - m_lastPaintMs < LoadNoteIntervalMs)
        return false;
    m_lastPaintMs = elapsedMs;
    return true;
}

} // namespace vyr
