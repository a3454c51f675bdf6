#pragma once
// The members an EPUB's references name: an href is relative to the member that holds it,
// may carry percent escapes and a fragment, and must stay inside the archive.

#include <optional>
#include <string>
#include <string_view>

namespace formats {

struct EpubTarget {
    std::string member;    // the member's stored name; "" for a fragment of the same member
    std::string fragment;  // after '#', "" when none
};

// `href` resolved against the folder of member `base`. None for an address with a scheme
// (a web address, mailto:); a ".." at the archive's top stays there.
std::optional<EpubTarget> ResolveHref(std::string_view base, std::string_view href);

// "%41" as "A"; a '%' without two hex digits after it stays as it is.
std::string PercentDecoded(std::string_view text);

// `path` with its "." and empty steps dropped and each ".." taking the step before it
// ("a/./b/../c" as "a/c"); a ".." at the top stays there, as URLs resolve against the
// container's root.
std::optional<std::string> NormalizedPath(std::string_view path);

// An address out of the book that the desktop opens: http, https, and mailto (in the mail
// program).
bool IsWebAddress(std::string_view href);

}  // namespace formats
