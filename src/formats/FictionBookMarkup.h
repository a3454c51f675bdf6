#pragma once
// A FictionBook section written as the XHTML the markup converter reads: titles become
// headings of the section's depth, poems keep a line for each verse and a blank line
// between stanzas, citations and epigraphs are set apart as quotations, links and
// pictures name the chapter documents and picture members the book was divided into.

#include <functional>
#include <string>
#include <string_view>

#include <libxml/tree.h>

namespace formats {

struct FictionNames {
    // The document ("chapter-3.xhtml") that holds element id `id`; "" when none does.
    std::function<std::string(std::string_view id)> documentOf;
    // The picture member of binary `id`; "" when the book has none of that id.
    std::function<std::string(std::string_view id)> pictureOf;
};

// `nodes` from `first` up to (not including) `last` at heading depth `depth` (1 for the
// sections of a body), as a whole XHTML document. The sections of a notes body (`notes`)
// are marked as the notes they are, and links of type "note" as references to them.
std::string FictionDocument(const xmlNode* first, const xmlNode* last, int depth, const FictionNames& names,
                            bool notes = false);

}  // namespace formats
