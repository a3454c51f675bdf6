// Arbitrary bytes as the settings file's text. Whatever it holds, reading keeps what can be
// read and writing gives a file that reads back whole: parse, write, parse again gives the
// same keys and values (names, types and bytes) with no line skipped, and writing that
// gives the same text. The seeds in fuzz/seeds/registry are a file as the reader writes it,
// one with every value type and escaped text, and damaged ones (a cut line, a section
// without its end, an unknown root, values before any section, CR LF line ends).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "platform/RegistryText.h"

namespace {

using platform::RegistryKey;
using platform::RegistryTree;

bool SameValues(const RegistryKey& a, const RegistryKey& b) {
    if (a.path != b.path || a.values.size() != b.values.size()) return false;
    for (auto ia = a.values.begin(), ib = b.values.begin(); ia != a.values.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.name != ib->second.name ||
            ia->second.value.type != ib->second.value.type || ia->second.value.bytes != ib->second.value.bytes) {
            return false;
        }
    }
    return true;
}

// A key with values, or created for itself, is what the file keeps; a key that is only the
// parent of others (a root among them) comes back only as such a parent.
bool Kept(const RegistryKey& key) { return key.listed || !key.values.empty(); }

// Every kept key of `a` is in `b` with the same values.
bool KeptIn(const RegistryTree& a, const RegistryTree& b) {
    for (const auto& [id, key] : a.Keys()) {
        if (!Kept(key)) continue;
        const RegistryKey* other = b.Find(id.first, key.path);
        if (!other || !SameValues(key, *other)) return false;
    }
    return true;
}

bool SameTrees(const RegistryTree& a, const RegistryTree& b) { return KeptIn(a, b) && KeptIn(b, a); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::RegistryParse first = platform::RegistryText::Parse(text);
    const std::string written = platform::RegistryText::Format(first.tree);
    const platform::RegistryParse again = platform::RegistryText::Parse(written);
    REQUIRE(again.skippedLines == 0);
    REQUIRE(SameTrees(first.tree, again.tree));
    REQUIRE(platform::RegistryText::Format(again.tree) == written);
    return 0;
}
