#pragma once
// Loading a Palm DOC book (".pdb", ".prc") into BookText.

#include <cstdint>

#include "input/BookInput.h"

namespace formats {

// Loads the open stream of `doc`, `size` bytes long, as a Palm DOC database: the text
// records decoded with `encode`, the Encode in force, which the load may change and
// leaves as the one it settled on (UTF-16 is never
// in force for this format, UTF-8 is chosen by the text's own bytes, and with the
// document's detectEncoding set a detected encoding is). A file that is not
// a Palm DOC book shows "This is not a Palm document file!" and one whose text cannot be
// held shows "Not Enough Memory!"; both return false with BookText freed. A book whose
// record list names records outside the file loads what lies inside and says how much
// that is.
bool LoadPalmDoc(input::BookInput& doc, std::uint64_t size, std::uint32_t& encode);

}  // namespace formats
