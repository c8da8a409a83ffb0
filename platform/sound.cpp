/*
 * Sends message beeps either to a replaceable recorder, kept in a function-local static, or to the
 * toolkit's beep.
 */
#include "sound.h"

#include <QApplication>
#include <utility>

namespace vyr {
namespace {

BeepRecorder &Recorder()
{
    static BeepRecorder recorder;
    return recorder;
}

} // namespace

void MessageBeep(unsigned code)
{
    if (Recorder())
        Recorder()(code);
    else
        QApplication::beep();
}

BeepRecorder SetBeepRecorder(BeepRecorder recorder)
{
    return std::exchange(Recorder(), std::move(recorder));
}

} // namespace vyr
