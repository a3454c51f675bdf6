#pragma once
// Work a thread does while the reader is used, below the window's thread: it gets what the
// window's thread leaves of the processor, so that pages turn and paint as if it did not
// run. The threads the calling thread starts after this are below too.

namespace platform {

void LowerThisThreadsPriority();

}  // namespace platform
