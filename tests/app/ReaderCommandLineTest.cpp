// The real reader started from a shell: a relative book path is stored absolute, "--" lets
// a book's name start with '-', and an unknown option is a usage error.

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include "platform/FileRegistry.h"
#include "settings/ReaderSettings.h"
#include "support/ReaderProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::kReader;
using testing_support::ReaderProcess;
using testing_support::WaitForServer;

// Runs the reader in `folder` with `arguments` until it listens, ends it as a logout
// would, and gives the LastFile its shutdown saved.
std::string SavedLastFile(const QStringList& arguments, const std::string& folder) {
    ReaderProcess reader(arguments, {}, QString::fromStdString(folder));
    EXPECT_TRUE(reader.Process().waitForStarted(10000));
    EXPECT_TRUE(WaitForServer(20000));
    QThread::msleep(300);
    reader.Process().terminate();
    EXPECT_TRUE(reader.Process().waitForFinished(20000));
    platform::FileRegistry registry(platform::FileRegistry::DefaultPath());
    settings::ReaderSettings saved;
    saved.Load(registry);
    return saved.LastFile;
}

TEST(ReaderCommandLineTest, ARelativeBookIsStoredAbsoluteAndDashDashEndsTheOptions) {
    testing_support::TempDir docs;
    const std::string book = docs.Write("shelf/story.txt", "Once upon a time.\n");
    const std::string odd = docs.Write("shelf/-odd-name.txt", "A book whose name looks like an option.\n");
    EXPECT_EQ(SavedLastFile({"shelf/story.txt"}, docs.File("")), book);
    EXPECT_EQ(SavedLastFile({"--", "-odd-name.txt"}, docs.File("shelf")), odd);
}

// In a profile with no settings yet and no book named, the reader opens its welcome book;
// once it has settings, a start with none named goes where the last run left off.
TEST(ReaderCommandLineTest, TheFirstStartOpensTheWelcomeBook) {
    testing_support::TempDir docs;
    const std::string first = SavedLastFile({}, docs.File(""));
    EXPECT_TRUE(first.ends_with("/quirel-guide.qrk")) << first;
    {
        platform::FileRegistry registry(platform::FileRegistry::DefaultPath());
        settings::ReaderSettings saved;
        saved.Load(registry);
        saved.LastFile.clear();
        saved.SaveLastFile(registry);
    }
    EXPECT_EQ(SavedLastFile({}, docs.File("")), "");
}

TEST(ReaderCommandLineTest, AnUnknownOptionIsAUsageErrorNotABook) {
    QProcess process;
    process.start(kReader, {"--anything-unknown"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2);
    const QByteArray error = process.readAllStandardError();
    EXPECT_TRUE(error.contains("unknown option --anything-unknown")) << error.toStdString();
    EXPECT_TRUE(error.contains("usage: quirel")) << error.toStdString();
}

}  // namespace
