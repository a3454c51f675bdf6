// Two real copies of the reader: the one already running saves its state and ends when a
// new one starts; and the program's information options.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "platform/FileRegistry.h"
#include "platform/qt/SingleInstance.h"
#include "settings/ReaderSettings.h"
#include "support/ReaderProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::kReader;
using testing_support::ReaderProcess;
using testing_support::WaitForServer;

TEST(HandOverTest, RunningCopySavesItsStateAndEndsWhenANewOneStarts) {
    testing_support::TempDir docs;
    std::string book = docs.Write("first book.txt", "Hello");
    ReaderProcess first({QString::fromStdString(book)});
    ASSERT_TRUE(first.Process().waitForStarted(10000));
    ASSERT_TRUE(WaitForServer(20000)) << "the first copy never listened";
    QThread::msleep(300);  // let it reach its event loop and its first paint

    ReaderProcess second({});
    ASSERT_TRUE(second.Process().waitForStarted(10000));
    ASSERT_TRUE(first.Process().waitForFinished(20000)) << "the first copy did not end";
    EXPECT_EQ(first.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.Process().exitCode(), 0);
    {
        // The first copy's shutdown saved its book; the second writes only at its own.
        platform::FileRegistry registry(platform::FileRegistry::DefaultPath());
        settings::ReaderSettings saved;
        saved.Load(registry);
        EXPECT_EQ(saved.LastFile, book);
    }

    // The second copy took over the socket and answers a quit request in turn.
    QElapsedTimer timer;
    timer.start();
    bool asked = false;
    while (!asked && timer.elapsed() < 20000) {
        asked = platform::qt::SingleInstance::AskRunningCopyToQuit(1000);
        if (!asked) QThread::msleep(50);
    }
    EXPECT_TRUE(asked);
    ASSERT_TRUE(second.Process().waitForFinished(20000));
    EXPECT_EQ(second.Process().exitCode(), 0);
}

TEST(HandOverTest, TerminationSignalEndsTheReaderWithItsShutdownSaves) {
    testing_support::TempDir docs;
    std::string book = docs.Write("signalled.txt", "Hello");
    ReaderProcess reader({QString::fromStdString(book)});
    ASSERT_TRUE(reader.Process().waitForStarted(10000));
    ASSERT_TRUE(WaitForServer(20000));
    QThread::msleep(300);
    reader.Process().terminate();  // SIGTERM, as a logout sends it
    ASSERT_TRUE(reader.Process().waitForFinished(20000));
    EXPECT_EQ(reader.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(reader.Process().exitCode(), 0);
    platform::FileRegistry registry(platform::FileRegistry::DefaultPath());
    settings::ReaderSettings saved;
    saved.Load(registry);
    EXPECT_EQ(saved.LastFile, book);
}

TEST(HandOverTest, HelpAndVersionPrintAndExit) {
    struct Case {
        const char* option;
        const char* expected;
    };
    for (const Case& c : {Case{"--version", "Quirel V3.5(Build 5063)"}, Case{"--help", "usage: quirel [--] [BOOK]"},
                          Case{"--help", "EPUB (.epub)"}, Case{"--help", "(.fb2)"}}) {
        QProcess process;
        process.start(kReader, {c.option});
        ASSERT_TRUE(process.waitForFinished(10000)) << c.option;
        EXPECT_EQ(process.exitCode(), 0) << c.option;
        EXPECT_TRUE(process.readAllStandardOutput().contains(c.expected)) << c.option;
    }
}

}  // namespace
