// SIGTERM and SIGINT end a headless run at the end of its frame, its trace written whole to there,
// and the process then ends by the same signal, as the sender expects.
#pragma once

namespace ck::headless {

// From here on, SIGTERM and SIGINT are noted, not fatal; SIGXFSZ is ignored, so a write past a file-size
// limit fails (and is reported) instead of killing the process with half a line written.
void catchStopSignals();
// Puts back what the three signals did before.
void releaseStopSignals();
// The stop signal that came, or 0.
int stopSignal();
// Ends the process by `signal`, as if it had never been caught.
[[noreturn]] void endBySignal(int signal);

}  // namespace ck::headless
