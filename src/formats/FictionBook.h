#pragma once
// A FictionBook 2 (.fb2) read as the package and members of a markup book: each top-level
// section of the main body is a chapter (whatever stands before the first section is one
// too), nested sections are levels of its contents, a notes body is a chapter of its own
// that note links lead to, binaries are the pictures, the description is the book's
// information.

#include <string_view>

#include "formats/MobiPackage.h"

namespace formats {

// False, with `source` empty, when the bytes are not a FictionBook with a body.
bool ReadFictionBook(std::string_view bytes, MarkupSource& source);

}  // namespace formats
