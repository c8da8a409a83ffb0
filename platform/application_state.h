#pragma once
// Minimising and restoring the whole application, as the suite's other modules do:
// every window of ours goes down together and comes back together.
namespace vyr {

// Minimises every visible top-level window (popups and tool tips aside).
void MinimizeApplication();

// Brings every minimised top-level window back to its normal state, on top and active.
void RestoreApplication();

} // namespace vyr
