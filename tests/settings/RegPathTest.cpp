/*
 * Tests the helpers that address a registry value by a single text made of root, key and value
 * name. Reads are checked against a store prepared through FileRegistry directly, and writes are
 * read back after the writing object is gone. A refused call must leave both the caller's text and
 * the store as they were, so the failure cases check more than the returned flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileRegistry.h"
#include "settings/RegPath.h"
#include "support/TempDir.h"

namespace {

using platform::FileRegistry;
using platform::RegRoot;
using platform::RegValue;
using settings::RegPath::ReadString;
using settings::RegPath::WriteString;
using testing_support::FileExists;
using testing_support::TempDir;

// A path with the outcome of reading it.
struct ReadCase {
    std::string path;
    bool ok;
    std::string text;  // the result; "unchanged" when the read fails
};

// The part before the first backslash is the root, the part after the last is the value name, and
// what lies between is the key. "HKCU\Y" therefore has an empty key and reads the value at the
// root. Case is ignored in all three parts.
TEST(RegPathRead, AddressesRootKeyAndValueByOneText) {
    TempDir dir;
    std::string file = dir.File("registry.reg");
    {
        FileRegistry setup(file);
        // A failed ASSERT in here ends only the lambda, not the test.
        auto set = [&](RegRoot root, const char* key, const char* name, const RegValue& value) {
            ASSERT_TRUE(setup.CreateKey(root, key));
            ASSERT_TRUE(setup.SetValue(root, key, name, value));
        };
        set(RegRoot::CurrentUser, "Software\\x", "Y", RegValue::String("found"));
        set(RegRoot::CurrentUser, "", "Y", RegValue::String("at the root"));
        set(RegRoot::LocalMachine, "Software\\x", "Y", RegValue::String("machine"));
        set(RegRoot::ClassesRoot, ".qrk", "Default", RegValue::String("Quirel"));
        set(RegRoot::CurrentUser, "Software\\x", "Number", RegValue::Dword(1));
        set(RegRoot::CurrentUser, "Software\\x", "Fits", RegValue::String(std::string(2047, 'f')));
        set(RegRoot::CurrentUser, "Software\\x", "TooLong",
            RegValue::String(std::string(2048, 't')));
        // The reads below go through another object, which sees only what is in the file.
        ASSERT_TRUE(setup.Flush());
    }
    // The longest text that can be read has 2047 characters: with its final NUL that makes 2048
    // two-byte units, or 4096 bytes. A DWORD is refused instead of being turned into text.
    const std::vector<ReadCase> cases = {
        {"hkcu\\Software\\x\\Y", true, "found"},
        {"HKCU\\SOFTWARE\\X\\y", true, "found"},
        {"HKCU\\Y", true, "at the root"},
        {"HKLM\\Software\\x\\Y", true, "machine"},
        {"HkCr\\.qrk\\Default", true, "Quirel"},
        {"HKCU\\Software\\x\\Fits", true, std::string(2047, 'f')},
        {"HKCU\\Software\\x\\TooLong", false, "unchanged"},  // 4098 bytes: more than the buffer
        {"HKXX\\Software\\x\\Y", false, "unchanged"},
        {"HKCU", false, "unchanged"},
        {"HKCU\\Software\\missing\\Y", false, "unchanged"},
        {"HKCU\\Software\\x\\Missing", false, "unchanged"},
        {"HKCU\\Software\\x\\Number", false, "unchanged"},
        {"HKCU\\Software\\x\\" + std::string(300, 'n'), false, "unchanged"},  // over 299 characters
    };
    FileRegistry registry(file);
    for (const ReadCase& c : cases) {
        // Shortened because the path with the overlong value name runs to more than 300
        // characters.
        SCOPED_TRACE(c.path.substr(0, 40));
        // Set anew for each case, so that a failed read that still touches the text is noticed.
        std::string text = "unchanged";
        EXPECT_EQ(ReadString(registry, c.path, text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}

// The root is checked before anything else happens, so not even an empty store file may appear.
// "HKCUa\b" shows that the whole first part must match, not just its first four letters.
TEST(RegPathRead, BadRootNeverTouchesTheStore) {
    TempDir dir;
    std::string file = dir.File("quirel/registry.reg");
    FileRegistry registry(file);
    std::string text = "unchanged";
    EXPECT_FALSE(ReadString(registry, "HKXX\\a\\b", text));
    EXPECT_FALSE(WriteString(registry, "HKXX\\a\\b", "value"));
    EXPECT_FALSE(WriteString(registry, "HKCUa\\b", "value"));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(FileExists(file));
}

// One write has to create all four nested keys, and a value directly under a root must work
// without any key.
TEST(RegPathWrite, CreatesMissingParentsAndIsDurable) {
    TempDir dir;
    std::string file = dir.File("quirel/registry.reg");
    {
        FileRegistry registry(file);
        EXPECT_TRUE(WriteString(registry, "HKCR\\Quirel\\Shell\\Open\\Command\\Default", "cmd"));
        EXPECT_TRUE(WriteString(registry, "HKCU\\Top", "at the root"));
    }
    // Opened after the writer's scope has ended, so everything found here comes from the file.
    FileRegistry later(file);
    // Each level is looked up by itself, because a value found at the deepest key would not prove
    // that its parents exist as keys.
    for (const char* key :
         {"Quirel", "Quirel\\Shell", "Quirel\\Shell\\Open", "Quirel\\Shell\\Open\\Command"})
        EXPECT_TRUE(later.KeyExists(RegRoot::ClassesRoot, key)) << key;
    std::string text;
    EXPECT_TRUE(ReadString(later, "HKCR\\Quirel\\Shell\\Open\\Command\\Default", text));
    EXPECT_EQ(text, "cmd");
    EXPECT_TRUE(ReadString(later, "HKCU\\Top", text));
    EXPECT_EQ(text, "at the root");
    // ReadString gives back plain text without the final NUL, so the stored bytes and type have to
    // be queried directly.
    RegValue raw;
    ASSERT_TRUE(
        later.QueryValue(RegRoot::ClassesRoot, "Quirel\\Shell\\Open\\Command", "Default", raw));
    EXPECT_EQ(raw.bytes, RegValue::String("cmd").bytes);  // REG_SZ with its final NUL
    EXPECT_EQ(raw.type, platform::RegType::String);
}

}  // namespace
