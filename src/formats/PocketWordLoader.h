#pragma once
// Loading a Pocket Word document or ink note (".psw", ".pwi") into BookText.

#include <cstdint>
#include <span>

#include "input/BookInput.h"
#include "formats/UnitSink.h"

namespace formats {

// The text of a file under these extensions, by its content: the format's own records,
// RTF ("{\rtf"), or nothing at all for anything else.
void ExtractPocketWordText(std::span<const std::uint8_t> bytes, UnitSink& out);

// Loads the open stream of `doc`, `size` bytes long, with the text above; a file whose
// content gives no text loads as an empty book. A short read takes the bytes read. A file
// or a text too large to hold shows "Not Enough Memory!" and returns false with BookText
// freed.
bool LoadPocketWord(input::BookInput& doc, std::uint64_t size);

}  // namespace formats
