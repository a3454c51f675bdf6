#pragma once
// An HTML book (.htm, .html): the text the reader decoded from the file in its Encode, read
// as markup by the converter every markup book goes through, so that a page gives the same
// text from an HTML file and from an EPUB chapter.

#include <string>
#include <string_view>

#include "formats/ContentToText.h"

namespace formats {

struct HtmlBookText {
    ContentText content;
    std::string title;  // the title element's text, "" when it has none
};

// `decoded` as the file's units, markup included. Links to ids of the document become
// name-tag links; other links and pictures, which a single file cannot hold, stay text.
HtmlBookText ConvertHtmlBook(std::u16string_view decoded, const ContentOptions& options);

}  // namespace formats
