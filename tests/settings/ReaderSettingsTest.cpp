#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/FileRegistry.h"
#include "platform/RegistryText.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace {

using platform::FileRegistry;
using platform::RegRoot;
using platform::RegType;
using platform::RegValue;
using settings::kSettingsKey;
using settings::ReaderSettings;
using testing_support::ReadFile;
using testing_support::TempDir;

// The folder given to the constructor; the initial UnzipPath is built from it, as
// "/home/reader/Documents/VantorelTmp/".
constexpr const char* kDocuments = "/home/reader/Documents";

// Builds a value whose byte count need not suit its type, such as a DWORD of five bytes, to
// imitate damaged or foreign entries.
RegValue Raw(RegType type, std::vector<std::uint8_t> bytes) {
    RegValue value;
    value.type = type;
    value.bytes = std::move(bytes);
    return value;
}

// Writes `values` under the settings key of a new store file and flushes them.
void Store(const std::string& path, const std::vector<std::pair<std::string, RegValue>>& values) {
    FileRegistry registry(path);
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with an
    // incomplete store.
    ASSERT_TRUE(registry.CreateKey(RegRoot::CurrentUser, kSettingsKey));
    for (const auto& [name, value] : values)
        ASSERT_TRUE(registry.SetValue(RegRoot::CurrentUser, kSettingsKey, name, value));
    // The tests read the file through other objects, so the values must be on disk before this one
    // goes away.
    ASSERT_TRUE(registry.Flush());
}

// Loads into an object that still has its initial values, so a field that no stored value reaches
// shows its default.
ReaderSettings LoadFrom(const std::string& path) {
    ReaderSettings settings(kDocuments);
    FileRegistry registry(path);
    settings.Load(registry);
    return settings;
}

// The names of the values under the settings key, as the file holds them.
std::set<std::string> StoredNames(const std::string& path) {
    std::set<std::string> names;
    // Parses the file's text directly, so the result does not depend on what a FileRegistry object
    // holds in memory. A missing settings key gives an empty set.
    platform::RegistryParse parse = platform::RegistryText::Parse(ReadFile(path));
    if (const platform::RegistryKey* key = parse.tree.Find(RegRoot::CurrentUser, kSettingsKey))
        for (const auto& [lower, entry] : key->values) names.insert(entry.name);
    return names;
}

TEST(ReaderSettingsLoad, FreshStoreGivesTheInitialValuesAndCreatesTheKey) {
    TempDir dir;
    std::string path = dir.File("quirel/registry.reg");
    ReaderSettings settings = LoadFrom(path);
    EXPECT_EQ(settings.FontSize, 1u);
    EXPECT_EQ(settings.Encode, 1u);
    EXPECT_EQ(settings.Display, 0u);
    EXPECT_EQ(settings.CharSpace, 2u);
    EXPECT_EQ(settings.LineSpace, 7u);
    EXPECT_EQ(settings.AutoScroll, 60u);
    EXPECT_EQ(settings.Hyphenate, 1u);
    EXPECT_EQ(settings.FontName, "Tahoma");
    EXPECT_EQ(settings.UnzipPath, std::string(kDocuments) + "/VantorelTmp/");
    EXPECT_EQ(settings.LastFile, "");
    EXPECT_TRUE(FileRegistry(path).KeyExists(RegRoot::CurrentUser, kSettingsKey));
}

// One stored value, or none, with the field it belongs to and that field's contents before and
// after Load.
struct DwordCase {
    const char* what;
    const char* name;
    std::optional<RegValue> stored;  // nothing: the value is absent
    std::uint32_t ReaderSettings::*field;
    std::uint32_t before;  // the field's value when Load starts
    std::uint32_t expected;
};

// Up to four bytes are taken as a little-endian number whatever the type, with missing high bytes
// as zero: 34 12 gives 0x1234. Strings are stored as two-byte characters with a final NUL, so "1"
// is 31 00 00 00 and reads as 0x31, while "12" takes six bytes and counts as absent. Encode is the
// exception among absent values: it becomes 1, whatever the field held.
TEST(ReaderSettingsLoad, DwordRules) {
    const std::vector<DwordCase> cases = {
        {"Encode absent becomes 1", "Encode", std::nullopt, &ReaderSettings::Encode, 4, 1},
        {"Encode 0 stays 0", "Encode", RegValue::Dword(0), &ReaderSettings::Encode, 1, 0},
        {"an absent value keeps the field", "FontSize", std::nullopt, &ReaderSettings::FontSize, 9,
         9},
        {"out of range passes as it is", "AutoScroll", RegValue::Dword(0xFFFFFFFF),
         &ReaderSettings::AutoScroll, 60, 0xFFFFFFFF},
        {"5 bytes count as absent", "CharSpace", Raw(RegType::Dword, {1, 0, 0, 0, 0}),
         &ReaderSettings::CharSpace, 2, 2},
        {"2 binary bytes are its raw bytes", "CharSpace", Raw(RegType::Binary, {0x34, 0x12}),
         &ReaderSettings::CharSpace, 2, 0x1234},
        {"a 1-character string is its 4 raw bytes", "LineSpace", RegValue::String("1"),
         &ReaderSettings::LineSpace, 7, 0x31},
        {"a longer string counts as absent", "LineSpace", RegValue::String("12"),
         &ReaderSettings::LineSpace, 7, 7},
    };
    for (const DwordCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.File("registry.reg");
        // Without a stored value no file is written at all, so Load starts from an empty store.
        if (c.stored) Store(path, {{c.name, *c.stored}});
        ReaderSettings settings(kDocuments);
        // Set after construction, so that a kept value can be told from the constructor's:
        // FontSize starts at 1 but has to stay 9.
        settings.*c.field = c.before;
        FileRegistry registry(path);
        settings.Load(registry);
        EXPECT_EQ(settings.*c.field, c.expected);
    }
}

// As DwordCase, but the field before Load is the constructor's value.
struct StringCase {
    const char* what;
    const char* name;
    std::optional<RegValue> stored;
    std::string ReaderSettings::*field;
    std::string expected;
};

TEST(ReaderSettingsLoad, StringRules) {
    const std::string longest(settings::kMaxStringChars, 'x');
    const std::vector<StringCase> cases = {
        {"UnzipPath gains its slash", "UnzipPath", RegValue::String("/books/tmp"),
         &ReaderSettings::UnzipPath, "/books/tmp/"},
        {"UnzipPath with its slash stays", "UnzipPath", RegValue::String("/books/tmp/"),
         &ReaderSettings::UnzipPath, "/books/tmp/"},
        // "/" or the working folder would have the temporary-file command clear them.
        {"an empty UnzipPath keeps the default", "UnzipPath", RegValue::String(""),
         &ReaderSettings::UnzipPath, std::string(kDocuments) + "/VantorelTmp/"},
        {"a relative UnzipPath keeps the default", "UnzipPath", RegValue::String("tmp/books"),
         &ReaderSettings::UnzipPath, std::string(kDocuments) + "/VantorelTmp/"},
        {"LastFile without a dot is dropped", "LastFile", RegValue::String("/home/reader/books"),
         &ReaderSettings::LastFile, ""},
        {"LastFile with a dot loads", "LastFile", RegValue::String("/home/reader/a.txt"),
         &ReaderSettings::LastFile, "/home/reader/a.txt"},
        {"FontName loads", "FontName", RegValue::String("Courier New"), &ReaderSettings::FontName,
         "Courier New"},
        {"the longest string loads", "FontName", RegValue::String(longest),
         &ReaderSettings::FontName, longest},
        {"one character more counts as absent", "FontName", RegValue::String(longest + "x"),
         &ReaderSettings::FontName, "Tahoma"},
        {"a DWORD where a string belongs counts as absent", "FontName", RegValue::Dword(0x41),
         &ReaderSettings::FontName, "Tahoma"},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.File("registry.reg");
        Store(path, {{c.name, *c.stored}});
        EXPECT_EQ(LoadFrom(path).*c.field, c.expected);
    }
}

TEST(ReaderSettingsSave, SaveAllKeepsLastFileIsZipAndLastFolder) {
    TempDir dir;
    std::string path = dir.File("registry.reg");
    Store(path, {{"LastFile", RegValue::String("/books/a.txt")},
                 {"IsZip", RegValue::Dword(1)},
                 {"LastFolder", RegValue::String("/books")}});
    ReaderSettings settings = LoadFrom(path);
    settings.LastFile = "/elsewhere/b.txt";
    settings.IsZip = 0;
    settings.LastFolder = "/elsewhere";
    settings.ShowTitle = 0;
    settings.Hyphenate = 0;
    settings.FontName = "Courier New";
    FileRegistry registry(path);
    settings.SaveAll(registry);
    EXPECT_EQ(StoredNames(path).count("Hyphenate"), 1u);

    ReaderSettings after = LoadFrom(path);
    EXPECT_EQ(after.LastFile, "/books/a.txt");
    EXPECT_EQ(after.IsZip, 1u);
    EXPECT_EQ(after.LastFolder, "/books");
    EXPECT_EQ(after.ShowTitle, 0u);
    EXPECT_EQ(after.Hyphenate, 0u);
    EXPECT_EQ(after.FontName, "Courier New");
}

// SaveLastFile stores the file with IsZip, and SaveLastFolder stores the folder with UseClick.
// Comparing the exact set of names catches any further value that either call might write.
TEST(ReaderSettingsSave, LastFileAndLastFolderWriteOnlyTheirTwoValues) {
    TempDir dir;
    std::string path = dir.File("registry.reg");
    // Load is not called, so the store holds no values until the first save.
    ReaderSettings settings(kDocuments);
    settings.LastFile = "/books/a.txt";
    settings.IsZip = 1;
    settings.UseClick = 1;
    settings.LastFolder = "/books";
    FileRegistry registry(path);
    settings.SaveLastFile(registry);
    EXPECT_EQ(StoredNames(path), (std::set<std::string>{"LastFile", "IsZip"}));
    settings.SaveLastFolder(registry);
    EXPECT_EQ(StoredNames(path),
              (std::set<std::string>{"LastFile", "IsZip", "UseClick", "LastFolder"}));

    ReaderSettings after = LoadFrom(path);
    EXPECT_EQ(after.LastFile, "/books/a.txt");
    EXPECT_EQ(after.IsZip, 1u);
    EXPECT_EQ(after.UseClick, 1u);
    EXPECT_EQ(after.LastFolder, "/books");
}

}  // namespace
