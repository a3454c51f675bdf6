// The command-line rule and the dictionary probe of the reader's start.

#include <gtest/gtest.h>

#include "platform/FileRegistry.h"
#include "settings/RegPath.h"
#include "settings/StartupRules.h"
#include "support/TempDir.h"

namespace {

using settings::ApplyCommandLine;
using settings::ReaderSettings;

// One character goes from each end, be it a quote or a letter. The preset LastFile tells apart an
// empty command line, which leaves it alone, and a bare pair of quotes, which empties it.
TEST(CommandLineTest, StripsOneCharacterAtEachEnd) {
    struct Case {
        const char* commandLine;
        const char* expected;
    };
    const Case cases[] = {
        {"", "previous.txt"},  // an empty command line keeps the last book
        {"\"/home/u/My Books/a.txt\"", "/home/u/My Books/a.txt"},
        {"x", ""},             // one character leaves nothing: Select Book follows
        {"\"\"", ""},
        {"/a/b.txt", "a/b.tx"},  // unquoted: still loses both ends, and then fails to open
    };
    for (const Case& c : cases) {
        ReaderSettings s;
        s.LastFile = "previous.txt";
        ApplyCommandLine(c.commandLine, s);
        EXPECT_EQ(s.LastFile, c.expected) << c.commandLine;
    }
}

// Both calls work on one object in turn. The first names the path already in LastFile and keeps
// IsZip at 1; the second names another path, which clears it.
TEST(CommandLineTest, AnotherBookIsNeverTakenForTheUnzippedCopy) {
    ReaderSettings s;
    s.LastFile = "/home/u/Documents/VantorelTmp/a.txt";
    s.IsZip = 1;
    ApplyCommandLine("\"/home/u/Documents/VantorelTmp/a.txt\"", s);
    EXPECT_EQ(s.IsZip, 1u);  // the same copy, reopened
    ApplyCommandLine("\"/home/u/real.txt\"", s);
    EXPECT_EQ(s.IsZip, 0u);
}

// The program's own name is skipped and the third argument ignored. Inner quotes are not escaped
// and need not be: ApplyCommandLine takes off just the outer pair, so the path comes back whole.
TEST(CommandLineTest, QuotesTheFirstArgumentOnly) {
    const char* none[] = {"quirel"};
    const char* two[] = {"quirel", "/tmp/a \"b\".txt", "ignored"};
    EXPECT_EQ(settings::CommandLineFromArguments(1, none), "");
    EXPECT_EQ(settings::CommandLineFromArguments(3, two), "\"/tmp/a \"b\".txt\"");

    ReaderSettings s;
    ApplyCommandLine(settings::CommandLineFromArguments(3, two), s);
    EXPECT_EQ(s.LastFile, "/tmp/a \"b\".txt");
}

// The first path wins whenever it holds a string, even an empty one, so the last row finds no
// dictionary although the second path is set. Null means the value is not written at all, and only
// then does the second path count.
TEST(DictionaryProbeTest, TakesEitherPathWhenItIsAString) {
    struct Case {
        const char* first;   // value of ...\Tervik\ExePath, or null
        const char* second;  // value of ...\Tervik\Ver1.0\Exe, or null
        bool available;
        const char* path;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, ""},
        {"/opt/tervik/bin/tervik", "/old/tervik", true, "/opt/tervik/bin/tervik"},
        {nullptr, "/old/tervik", true, "/old/tervik"},
        {"", "/old/tervik", false, ""},  // emptied in the settings sheet: no dictionary
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        platform::FileRegistry registry(dir.File("registry.reg"));
        if (c.first) settings::RegPath::WriteString(registry, "HKCU\\SOFTWARE\\Vantorel\\Tervik\\ExePath", c.first);
        if (c.second)
            settings::RegPath::WriteString(registry, "HKCU\\Software\\Vantorel\\Tervik\\Ver1.0\\Exe", c.second);
        settings::DictionaryInfo info;
        info.Probe(registry);
        EXPECT_EQ(info.dictionaryAvailable, c.available);
        EXPECT_EQ(info.dictionaryExePath, c.path);
    }
}

// Stores the value through the registry itself, because WriteString would make it text. The name
// is right but the type is not, so the probe must pass it over.
TEST(DictionaryProbeTest, ANumberIsNoPath) {
    testing_support::TempDir dir;
    platform::FileRegistry registry(dir.File("registry.reg"));
    registry.CreateKey(platform::RegRoot::CurrentUser, "SOFTWARE\\Vantorel\\Tervik");
    registry.SetValue(platform::RegRoot::CurrentUser, "SOFTWARE\\Vantorel\\Tervik", "ExePath",
                      platform::RegValue::Dword(7));
    registry.Flush();
    settings::DictionaryInfo info;
    info.Probe(registry);
    EXPECT_FALSE(info.dictionaryAvailable);
}

}  // namespace
