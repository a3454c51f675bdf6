// Arbitrary bytes as the user's mimeapps.list. Whatever it holds: every line is written
// back as it was read; setting the reader's entry makes it the one read back, before and
// after the text is read again, and leaves every other type's entry as it was; removing
// it leaves none; and a value's desktop ids split, join and split again to the same list.
// The seeds in fuzz/seeds/mimeapps are a list as desktops write it, one with the entry in
// two groups and comments, and sloppy ones (no group, spaces around '=', CR LF, no LF at
// the end).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "settings/MimeAppsList.h"

namespace {

using settings::MimeAppsList;

constexpr std::string_view kType = "application/x-quirel-book";
constexpr std::string_view kOthers[] = {"text/plain", "text/html", "application/zip"};

bool OthersAsIn(const MimeAppsList& list, const MimeAppsList& before) {
    for (std::string_view other : kOthers)
        if (list.DefaultFor(other) != before.DefaultFor(other)) return false;
    return true;
}

void CheckIds(const MimeAppsList& list) {
    for (std::string_view type : kOthers) {
        if (std::optional<std::string> value = list.DefaultFor(type)) {
            const std::vector<std::string> ids = settings::SplitDesktopIds(*value);
            REQUIRE(settings::SplitDesktopIds(settings::JoinDesktopIds(ids)) == ids);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MimeAppsList before(text);
    const std::string written = before.Text();
    REQUIRE(written == text || written == std::string(text) + "\n");
    CheckIds(before);

    MimeAppsList list = before;
    list.SetDefault(kType, "quirel.desktop;");
    REQUIRE(list.DefaultFor(kType) == std::string("quirel.desktop;"));
    REQUIRE(OthersAsIn(list, before));
    const MimeAppsList reread(list.Text());
    REQUIRE(reread.DefaultFor(kType) == std::string("quirel.desktop;"));
    REQUIRE(OthersAsIn(reread, before));

    list.RemoveDefault(kType);
    REQUIRE(!list.DefaultFor(kType));
    REQUIRE(!MimeAppsList(list.Text()).DefaultFor(kType));
    return 0;
}
