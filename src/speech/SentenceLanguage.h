#pragma once
// The language a sentence is spoken in, from the letters it is written in and the
// language the book declares.

#include <string>
#include <string_view>

namespace speech {

// The primary subtag of a BCP 47 tag, lower case ("zh" for "zh-Hant-TW", "ja" for "JA").
std::string PrimaryLanguage(std::string_view tag);

// Kana makes a sentence Japanese, Hangul Korean; Han alone is Japanese in a Japanese book
// and Chinese elsewhere; Latin and every other letter is the book's language unless that is
// Chinese, Japanese or Korean, then English. A sentence without letters keeps
// `previous` (the language of the sentence before it), else the book's. Where the result is
// the book's language the book's own tag is given, so that its region and script stay.
std::string SentenceLanguage(std::u16string_view sentence, std::string_view bookLanguage,
                             std::string_view previous = {});

}  // namespace speech
