#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileRegistry.h"
#include "platform/RegistryText.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace {

using platform::FileRegistry;
using platform::RegistryParse;
using platform::RegistryText::Parse;
using settings::ReaderSettings;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;

const std::string kBefore =
    "Quirel Registry 1\n"
    "\n"
    "[HKEY_CURRENT_USER\\Software\\Vantorel\\Quirel\\Ver1.0]\n"
    "\"FontSize\"=dword:00000005\n"
    "\"LastFile\"=\"/books/a.txt\"\n";
const std::string kAfter =
    "\"CharSpace\"=dword:00000009\n"
    "\n"
    "[HKEY_CLASSES_ROOT\\.txt]\n"
    "\"Default\"=\"Quirel\"\n";

// The good lines, with one bad line between them.
std::string Around(const std::string& badLine) { return kBefore + badLine + "\n" + kAfter; }

struct BadFileCase {
    const char* what;
    std::string file;
    std::uint32_t fontSize;   // read from before the bad part, when there is anything
    std::uint32_t charSpace;  // read from after it, unless the bad part hides it
};

// Every value whose line could be read is in `after` with the same type and bytes.
void ExpectKept(const RegistryParse& before, const RegistryParse& after) {
    for (const auto& [id, key] : before.tree.Keys()) {
        const platform::RegistryKey* kept = after.tree.Find(id.first, key.path);
        ASSERT_TRUE(kept) << key.path;
        for (const auto& [lower, entry] : key.values) {
            auto it = kept->values.find(lower);
            ASSERT_NE(it, kept->values.end()) << entry.name;
            EXPECT_EQ(it->second.value.bytes, entry.value.bytes) << entry.name;
        }
    }
}

// Whatever the file holds, Load keeps the values it can read and the initial values of the
// others (LineSpace and FontName are what the bad lines try to set), and the next save
// writes a clean file that still has every value that was readable, keeping the file as
// it was beside it as registry.reg.bad.
TEST(BadRegistryFile, ReadableValuesLoadAndSurviveTheNextSave) {
    const std::vector<BadFileCase> cases = {
        {"empty file", "", 1, 2},
        {"garbage bytes", Around("\x89PNG\r\n\x1a\x0b\xff\xfe\x01garbage"), 5, 9},
        {"cut in the middle of a line", kBefore + "\"CharSpace\"=dword:000", 5, 2},
        // A write cut short after a comma would otherwise leave a shorter, valid-looking value.
        {"last line without its end", kBefore + "\"CharSpace\"=hex:09", 5, 2},
        {"section header without ]", Around("[HKEY_CURRENT_USER\\Software\\Vantorel"), 5, 2},
        {"section with an unknown root", Around("[HKEY_NOWHERE\\Software]"), 5, 2},
        {"section with an empty key name", Around("[HKEY_CURRENT_USER\\Software\\\\X]"), 5, 2},
        {"value line without =", Around("\"LineSpace\"dword:00000003"), 5, 9},
        {"dword with a bad digit", Around("\"LineSpace\"=dword:0000000g"), 5, 9},
        {"dword with nine digits", Around("\"LineSpace\"=dword:000000003"), 5, 9},
        {"dword with one digit", Around("\"LineSpace\"=dword:3"), 5, 9},
        {"hex with a trailing comma", Around("\"LineSpace\"=hex:03,"), 5, 9},
        {"hex with a one-digit byte", Around("\"LineSpace\"=hex:3"), 5, 9},
        {"unterminated string", Around("\"FontName\"=\"Courier"), 5, 9},
        {"text after the string", Around("\"FontName\"=\"Courier\"x"), 5, 9},
        {"unknown escape", Around("\"FontName\"=\"Cour\\qier\""), 5, 9},
        {"escaped NUL", Around("\"FontName\"=\"Cour\\x00ier\""), 5, 9},
        {"invalid UTF-8", Around("\"FontName\"=\"Cour\xC3\x28ier\""), 5, 9},
        {"raw NUL byte", Around(std::string("\"FontName\"=\"Cour\0ier\"", 21)), 5, 9},
        {"very long line", Around(std::string(1 << 20, 'x')), 5, 9},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.Write("quirel/registry.reg", c.file);
        ReaderSettings settings("/home/reader/Documents");
        FileRegistry registry(path);
        settings.Load(registry);
        EXPECT_EQ(settings.FontSize, c.fontSize);
        EXPECT_EQ(settings.CharSpace, c.charSpace);
        EXPECT_EQ(settings.LineSpace, 7u);
        EXPECT_EQ(settings.FontName, "Tahoma");

        settings.SaveAll(registry);
        std::string saved = ReadFile(path);
        RegistryParse after = Parse(saved);
        EXPECT_TRUE(saved.starts_with("Quirel Registry 1\n"));
        EXPECT_EQ(after.skippedLines, 0u) << saved.substr(0, 2000);
        ExpectKept(Parse(c.file), after);
        const bool damaged = Parse(c.file).skippedLines > 0;
        ASSERT_EQ(FileExists(path + ".bad"), damaged);
        if (damaged) EXPECT_TRUE(ReadFile(path + ".bad") == c.file);
    }
}

}  // namespace
