#pragma once
// A small FictionBook of real text (from Debian's Chinese reference manual) with every
// element the reader sets apart, a picture and a note, for the tests and the fuzz seeds.

#include <string>

namespace formats_testing {

// `picture` is the PNG's bytes, stored base64 as the book's one binary.
std::string LearningFictionBook(const std::string& picture);

}  // namespace formats_testing
