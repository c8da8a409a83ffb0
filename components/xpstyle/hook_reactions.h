#pragma once
// What the hook does after the control handled an event: one row per event type,
// looked up as data.
#include <QEvent>

namespace vyr {

class THookWindowProc;

using THookReaction = void (*)(THookWindowProc &hook, QEvent &event);

// The reaction to an event type, or nullptr for none.
THookReaction ReactionFor(QEvent::Type type);

} // namespace vyr
