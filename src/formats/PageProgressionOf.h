#pragma once
// Which way a book's pages follow each other when its package does not say: the way its
// language is read.

#include <string_view>

#include "layout/PageProgression.h"

namespace formats {

// Right to left for a language tag (BCP 47, as dc:language holds it) whose primary subtag
// is that of a language written right to left: Arabic, Hebrew (also its old code iw),
// Persian, Urdu, Yiddish, Syriac, Dhivehi, Pashto, Sorani or Uyghur; left to right for
// every other tag, an empty one included. Case does not matter, and "_" parts subtags as
// "-" does.
layout::PageProgression PageProgressionOfLanguage(std::string_view language);

}  // namespace formats
