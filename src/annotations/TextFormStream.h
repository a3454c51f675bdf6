#pragma once
// Which text of its book a side file's offsets count in, in stream 5: a markup book's text
// gained the style codes of its runs and blocks, which moved every place after them. A
// side file without the stream was written for the text without them, and its book keeps
// being read so. Little-endian, from stream byte 0:
//
//   0  uint32  the text form: 0 without style codes, 1 with them

#include <cstdint>

#include "annotations/AnnotationStore.h"

namespace annotations {

enum class TextForm : std::uint32_t { kPlain = 0, kStyled = 1 };

// The form the store's offsets count in; kPlain when it has no stream, or one of a form
// this reader does not know.
TextForm ReadTextForm(AnnotationStore& store);
bool WriteTextForm(AnnotationStore& store, TextForm form);

}  // namespace annotations
