#pragma once
// The language the open book declares, which its sentences are read in unless their
// letters say otherwise.

#include <string>

#include "book/CBookDoc.h"

namespace speech {

// The markup book's declared language (BCP 47 as written); empty for a book of another
// format, which declares none.
std::string BookLanguage(const book::CBookDoc& doc);

}  // namespace speech
