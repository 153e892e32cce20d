#pragma once

namespace mm {

// Where a finger is in its life, as seen in one frame. Began and Ended each last exactly one
// frame, even when the finger went down and up within the same frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace mm
