#pragma once
// The system's message beep. Linux has no sound per message kind: the code is kept
// (tests read which one was asked for) and the speaker gives its one beep.
#include <functional>

namespace vyr {

// Codes the suite asks for, as the message dialogs know them.
inline constexpr unsigned BeepAsterisk = 0x40;
inline constexpr unsigned BeepHand = 0x10;
inline constexpr unsigned BeepDefault = 1;
inline constexpr unsigned BeepExclamation = 0x30;
inline constexpr unsigned BeepQuestion = 0x20;

// Plays the beep for `code`, or hands the code to the recorder when one is set.
void MessageBeep(unsigned code);

// Replaces the speaker by a recorder of codes (tests); returns the previous one.
// An empty function gives the speaker back.
using BeepRecorder = std::function<void(unsigned code)>;
BeepRecorder SetBeepRecorder(BeepRecorder recorder);

} // namespace vyr
