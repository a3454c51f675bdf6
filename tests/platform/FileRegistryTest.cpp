/*
 * Checks the registry kept in a text file, mostly by changing it through one FileRegistry and then
 * reading the file's text or asking a second object on the same path. Changes stay in the object
 * that made them until Flush merges them into the file, so the order of Flush and query matters
 * throughout. The helper classes change state of the process or thread, the environment and the
 * capabilities, and put it back in their destructors, so their scopes decide what each check runs
 * under.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "platform/FileRegistry.h"
#include "platform/RegistryText.h"
#include "settings/UnsavedSettingsNotice.h"
#include "support/TempDir.h"

namespace {

using platform::FileRegistry;
using platform::RegRoot;
using platform::RegType;
using platform::RegValue;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;

constexpr std::string_view kKey = "Software\\Vantorel\\Quirel\\Ver1.0";

// Does not check that the bytes suit the type, which lets the cases build a two-byte Dword or a
// string without its terminator.
RegValue Raw(RegType type, std::vector<std::uint8_t> bytes) {
    RegValue value;
    value.type = type;
    value.bytes = std::move(bytes);
    return value;
}

// For types given by number, such as 7 and 16, which must survive the file like the named ones.
RegValue Typed(std::uint32_t type, std::vector<std::uint8_t> bytes) {
    return Raw(static_cast<RegType>(type), std::move(bytes));
}

struct FormatCase {
    const char* name;
    RegValue value;
    const char* line;  // as it must appear in the file
};

// The file is the one place other copies and the user see the values: every type and byte
// sequence has to come back exactly, and the text has to stay the documented one.
TEST(FileRegistryFormat, EveryValueComesBackWithItsTypeAndBytes) {
    // A value gets the readable form only if its exact bytes can be rebuilt from it. Strings are
    // UTF-16 with the low byte first and a two-byte zero at the end, so "A" is 41 00 00 00. An odd
    // length, a lone surrogate, a missing end or an inner zero falls back to hex with the type in
    // parentheses. That number is hexadecimal too: type 16 is written hex(10).
    const std::vector<FormatCase> cases = {
        {"FontSize", RegValue::Dword(1), R"("FontSize"=dword:00000001)"},
        {"BGCRef", RegValue::Dword(0xFFFFFFFF), R"("BGCRef"=dword:ffffffff)"},
        {"FontName", RegValue::String("Tahoma"), R"("FontName"="Tahoma")"},
        {"Empty", RegValue::String(""), R"("Empty"="")"},
        {"Escapes", RegValue::String("a\\b\"c\n\r\t\x01\x1f\x7f|"),
         R"("Escapes"="a\\b\"c\n\r\t\x01\x1f\x7f|")"},
        {"Wide", RegValue::String("書 é 🙂"), "\"Wide\"=\"書 é 🙂\""},
        {"Binary", Raw(RegType::Binary, {0x01, 0x02}), R"("Binary"=hex:01,02)"},
        {"NoBytes", Raw(RegType::Binary, {}), R"("NoBytes"=hex:)"},
        {"MultiString", Typed(7, {0x41, 0, 0, 0}), R"("MultiString"=hex(7):41,00,00,00)"},
        {"TypeSixteen", Typed(16, {0xFF}), R"("TypeSixteen"=hex(10):ff)"},
        {"OddString", Raw(RegType::String, {0x41}), R"("OddString"=hex(1):41)"},
        {"LoneSurrogate", Raw(RegType::String, {0x00, 0xD8, 0, 0}),
         R"("LoneSurrogate"=hex(1):00,d8,00,00)"},
        {"Unterminated", Raw(RegType::String, {0x41, 0}), R"("Unterminated"=hex(1):41,00)"},
        {"InnerNul", Raw(RegType::String, {0x41, 0, 0, 0, 0x42, 0, 0, 0}),
         R"("InnerNul"=hex(1):41,00,00,00,42,00,00,00)"},
        {"ShortDword", Raw(RegType::Dword, {0x01, 0x02}), R"("ShortDword"=hex(4):01,02)"},
        {"LongDword", Raw(RegType::Dword, {1, 2, 3, 4, 5}), R"("LongDword"=hex(4):01,02,03,04,05)"},
        {"Na\"me\\x", RegValue::Dword(2), R"("Na\"me\\x"=dword:00000002)"},
    };
    TempDir dir;
    std::string path = dir.File("quirel/registry.reg");
    FileRegistry writer(path);
    ASSERT_TRUE(writer.CreateKey(RegRoot::CurrentUser, kKey));
    for (const FormatCase& c : cases)
        ASSERT_TRUE(writer.SetValue(RegRoot::CurrentUser, kKey, c.name, c.value)) << c.name;
    ASSERT_TRUE(writer.Flush());

    std::string text = ReadFile(path);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("Quirel Registry 1\n", 0), 0u);
    EXPECT_NE(text.find("\n[HKEY_CURRENT_USER\\Software\\Vantorel\\Quirel\\Ver1.0]\n"),
              std::string::npos);
    // The parser must accept each line the writer produced.
    EXPECT_EQ(platform::RegistryText::Parse(text).skippedLines, 0u);
    // A second object has to load the file, so the comparison does not just see the writer's
    // memory.
    FileRegistry reader(path);
    for (const FormatCase& c : cases) {
        // The line breaks on both sides demand a whole line; otherwise the bare hex: of NoBytes
        // could match the start of a longer one.
        EXPECT_NE(text.find(std::string("\n") + c.line + "\n"), std::string::npos) << c.line;
        RegValue back;
        ASSERT_TRUE(reader.QueryValue(RegRoot::CurrentUser, kKey, c.name, back)) << c.name;
        EXPECT_EQ(back.type, c.value.type) << c.name;
        EXPECT_EQ(back.bytes, c.value.bytes) << c.name;
    }
}

TEST(FileRegistryNames, CompareWithoutCaseAndKeepTheFirstCase) {
    TempDir dir;
    std::string path = dir.File("registry.reg");
    FileRegistry registry(path);
    ASSERT_TRUE(registry.CreateKey(RegRoot::CurrentUser, "Software\\Vantorel\\X"));
    // The parents already exist in another case, so only Empty is new and the file keeps their
    // first spelling.
    ASSERT_TRUE(registry.CreateKey(RegRoot::CurrentUser, "SOFTWARE\\vantorel\\Empty"));
    ASSERT_TRUE(registry.SetValue(RegRoot::CurrentUser, "software\\VANTOREL\\x", "FontSize",
                                  RegValue::Dword(1)));
    // Replaces the value set above rather than adding a second: one line remains, named FontSize
    // and holding 2.
    ASSERT_TRUE(registry.SetValue(RegRoot::CurrentUser, "Software\\Vantorel\\X", "FONTSIZE",
                                  RegValue::Dword(2)));
    ASSERT_TRUE(registry.Flush());

    std::string text = ReadFile(path);
    EXPECT_NE(
        text.find("[HKEY_CURRENT_USER\\Software\\Vantorel\\X]\n\"FontSize\"=dword:00000002\n"),
        std::string::npos)
        << text;
    // A key created without values is kept; its parents need no section of their own.
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Vantorel\\Empty]\n"), std::string::npos);
    // The closing bracket matters: without it the search would match the sections of the subkeys.
    EXPECT_EQ(text.find("[HKEY_CURRENT_USER\\Software]"), std::string::npos);
    EXPECT_EQ(text.find("FONTSIZE"), std::string::npos);

    FileRegistry fresh(path);
    RegValue value;
    ASSERT_TRUE(fresh.QueryValue(RegRoot::CurrentUser, "SOFTWARE\\VANTOREL\\X", "fontsize", value));
    EXPECT_EQ(value.AsDword(), 2u);
    // Parents without a section still exist once a key below them has been loaded.
    EXPECT_TRUE(fresh.KeyExists(RegRoot::CurrentUser, "software"));
    EXPECT_TRUE(fresh.KeyExists(RegRoot::CurrentUser, "Software\\Vantorel\\EMPTY"));
    EXPECT_FALSE(fresh.KeyExists(RegRoot::ClassesRoot, "Software"));
    // Setting a value does not create its key; CreateKey has to come first.
    EXPECT_FALSE(fresh.SetValue(RegRoot::CurrentUser, "Software\\Missing", "A", value));
    // Refused are empty parts from a doubled, leading or trailing backslash, control characters,
    // and a byte that cannot occur in UTF-8.
    for (std::string_view bad : {"a\\\\b", "\\a", "a\\", "a\nb", "a\x7f", "a\xff"})
        EXPECT_FALSE(fresh.CreateKey(RegRoot::CurrentUser, bad)) << bad;
}

// Two copies of the program share the file: each sees what the other flushed, and neither
// flush undoes a value the other wrote.
TEST(FileRegistryCopies, SeeEachOthersFlushesAndKeepBothValues) {
    TempDir dir;
    std::string path = dir.File("quirel/registry.reg");
    FileRegistry first(path);
    FileRegistry second(path);
    ASSERT_TRUE(first.CreateKey(RegRoot::CurrentUser, kKey));
    ASSERT_TRUE(first.SetValue(RegRoot::CurrentUser, kKey, "X", RegValue::Dword(1)));
    ASSERT_TRUE(first.Flush());

    RegValue value;
    // The second object was made before the file existed, so a query has to notice what was
    // flushed since.
    ASSERT_TRUE(second.QueryValue(RegRoot::CurrentUser, kKey, "X", value));
    ASSERT_TRUE(second.SetValue(RegRoot::CurrentUser, kKey, "Y", RegValue::Dword(2)));
    // The temporary object knows only the file, so it shows whether Y has left the memory of the
    // second one.
    EXPECT_FALSE(FileRegistry(path).QueryValue(RegRoot::CurrentUser, kKey, "Y", value))
        << "an unflushed change reached the file";
    ASSERT_TRUE(first.SetValue(RegRoot::CurrentUser, kKey, "Z", RegValue::Dword(3)));
    // The file now changes while the second object still holds Y unflushed. It has to pick up Z
    // and keep Y.
    ASSERT_TRUE(first.Flush());
    ASSERT_TRUE(second.QueryValue(RegRoot::CurrentUser, kKey, "Z", value));
    ASSERT_TRUE(second.QueryValue(RegRoot::CurrentUser, kKey, "Y", value));
    // Must add Y to what the file holds now; writing the state from before the first object's
    // flush would lose Z.
    ASSERT_TRUE(second.Flush());

    FileRegistry later(path);
    for (auto [name, expected] : {std::pair{"X", 1u}, {"Y", 2u}, {"Z", 3u}}) {
        ASSERT_TRUE(later.QueryValue(RegRoot::CurrentUser, kKey, name, value)) << name;
        EXPECT_EQ(value.AsDword(), expected) << name;
        // The first object also has to see Y, which only the second one wrote.
        ASSERT_TRUE(first.QueryValue(RegRoot::CurrentUser, kKey, name, value)) << name;
    }
}

// Sets an environment variable for the life of the object (unset when `value` is null).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change below, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An old value that was empty is set again as empty; only a variable that did not exist is
        // removed.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FileRegistryPath, FollowsTheConfigHomeAndIgnoresARelativeOne) {
    struct Case {
        const char* configHome;
        const char* expected;
    };
    ScopedEnv home("HOME", "/home/reader");
    // Unset, empty and relative settings all fall back to .config under HOME, which is fixed above
    // so that the user's own home plays no part.
    for (Case c : {Case{"/cfg", "/cfg/quirel/registry.reg"},
                   Case{nullptr, "/home/reader/.config/quirel/registry.reg"},
                   Case{"", "/home/reader/.config/quirel/registry.reg"},
                   Case{"relative/cfg", "/home/reader/.config/quirel/registry.reg"}}) {
        ScopedEnv config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(FileRegistry::DefaultPath(), c.expected)
            << (c.configHome ? c.configHome : "unset");
    }
}

// Root reads every file; the test takes the file-permission overrides away for its duration,
// as an ordinary user runs without them.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        if (geteuid() != 0) return;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Both capabilities have numbers below 32, so they sit in the first of the two structures.
        // Only the effective set is lowered; the permitted set keeps them, which is what allows
        // the destructor to raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutPermissionOverride() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    // True for an ordinary user, or for root once the capabilities were really dropped.
    bool Works() const { return geteuid() != 0 || lowered_; }

private:
    // Version 3 passes 64 capability bits as two structures of 32, hence the arrays of two; the
    // zero means the calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A file that exists but cannot be read holds settings we cannot see: replacing it with
// only ours would destroy them, so the flush fails, the file stays as it was, and the user
// hears why, once.
TEST(FileRegistryUnreadable, ReadsAsEmptyIsNeverReplacedAndIsToldOnce) {
    TempDir dir;
    std::string path = dir.File("registry.reg");
    std::string original = "Quirel Registry 1\n\n[HKEY_CURRENT_USER\\A]\n\"V\"=dword:00000007\n";
    // Mode 0200 lets the owner write but not read, so the file exists and only reading it fails.
    ASSERT_EQ(chmod(dir.Write("registry.reg", original).c_str(), 0200), 0);
    book_test::RecordingMessageBox messages;
    platform::MessageBox* savedBox = platform::CurrentServices().messageBox;
    platform::CurrentServices().messageBox = &messages;
    {
        WithoutPermissionOverride guard;
        if (!guard.Works()) GTEST_SKIP() << "cannot drop the permission override";

        FileRegistry registry(path);
        registry.SetFailureReport(settings::TellSettingsUnsaved);
        RegValue value;
        EXPECT_FALSE(registry.QueryValue(RegRoot::CurrentUser, "A", "V", value));
        // Changes are accepted in memory although the file could not be read; only the flush
        // reports failure.
        EXPECT_TRUE(registry.CreateKey(RegRoot::CurrentUser, "A"));
        EXPECT_TRUE(registry.SetValue(RegRoot::CurrentUser, "A", "W", RegValue::Dword(1)));
        EXPECT_FALSE(registry.Flush());
        // A second failure, so that the single message expected below proves the user is told
        // once.
        EXPECT_FALSE(registry.Flush());
        EXPECT_FALSE(FileExists(path + ".tmp"));
    }
    platform::CurrentServices().messageBox = savedBox;
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"Cannot save the settings in " + path + ": Permission denied"}));
    // Gives the owner read access back, without which the comparison could not open the file.
    chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadFile(path), original);
}

}  // namespace
