#pragma once
// An EPUB's own table of contents: the toc of an EPUB 3 navigation document or the
// navigation map of an EPUB 2 NCX, as entries that name the member and fragment they lead to.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

struct EpubContentsLink {
    std::uint32_t level = 1;
    std::u16string title;
    std::string member;
    std::string fragment;
};

// `member` is where the document is stored; hrefs are relative to it. Entries whose target
// is outside the archive are left out; an empty list for bytes that are not XML.
std::vector<EpubContentsLink> ReadNavigationDocument(std::string_view bytes, const std::string& member);
std::vector<EpubContentsLink> ReadNcx(std::string_view bytes, const std::string& member);

}  // namespace formats
