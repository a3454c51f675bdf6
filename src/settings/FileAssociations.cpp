/*
 * Keeps the registry's file type entries in step with four ownership flags held in one shared
 * record. CheckAndRegister fills the flags from the store and registers the reader's own class;
 * the Apply methods go the other way and write one flag's state back. An Apply call made before
 * the flags are read would therefore write their initial false and give the type away.
 */
#include "settings/FileAssociations.h"

#include <string_view>

#include "platform/AsciiCase.h"
#include "settings/RegPath.h"

namespace settings {
namespace {

constexpr std::string_view kClassName = "Quirel";

bool OpensWithReader(platform::Registry& registry, std::string_view path) {
    std::string text;
    return RegPath::ReadString(registry, path, text) &&
           platform::EqualsIgnoringAsciiCase(text, kClassName);
}

}  // namespace

FileAssociations& FileAssociations::Instance() {
    static FileAssociations instance;
    return instance;
}

void FileAssociations::CheckAndRegister(platform::Registry& registry,
                                        const std::string& executablePath) {
    // One extension answers for its group: ".pdb" and ".htm" are not looked at here, though
    // ApplyPalm and ApplyHtml write them.
    txtOwned = OpensWithReader(registry, "HKCR\\.txt\\Default");
    palmOwned = OpensWithReader(registry, "HKCR\\.prc\\Default");
    htmlOwned = OpensWithReader(registry, "HKCR\\.html\\Default");
    epubOwned = OpensWithReader(registry, "HKCR\\.epub\\Default");
    RegPath::WriteString(registry, "HKCR\\Quirel\\DefaultIcon\\Default", executablePath + ",-102");
    // Both parts are quoted so that a path with spaces stays one argument; "%1" stands for the
    // file being opened.
    RegPath::WriteString(registry, "HKCR\\Quirel\\Shell\\Open\\Command\\Default",
                         "\"" + executablePath + "\" \"%1\"");
    RegPath::WriteString(registry, "HKCR\\.qrk\\Default", kClassName);
}

void FileAssociations::ApplyTxt(platform::Registry& registry) const {
    RegPath::WriteString(registry, "HKCR\\.txt\\Default", txtOwned ? kClassName : "txtfile");
}

// Both extensions get the same value, so the ".prc" entry read at the next check speaks for ".pdb"
// as well.
void FileAssociations::ApplyPalm(platform::Registry& registry) const {
    std::string_view value = palmOwned ? kClassName : "";
    RegPath::WriteString(registry, "HKCR\\.prc\\Default", value);
    RegPath::WriteString(registry, "HKCR\\.pdb\\Default", value);
}

void FileAssociations::ApplyHtml(platform::Registry& registry) const {
    std::string_view value = htmlOwned ? kClassName : "htmlfile";
    RegPath::WriteString(registry, "HKCR\\.htm\\Default", value);
    RegPath::WriteString(registry, "HKCR\\.html\\Default", value);
}

void FileAssociations::ApplyEpub(platform::Registry& registry) const {
    RegPath::WriteString(registry, "HKCR\\.epub\\Default", epubOwned ? kClassName : "");
}

}  // namespace settings
