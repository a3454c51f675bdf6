// The real reader with QUIREL_TIMING=1: one line a phase on stderr in the form the figures
// script reads, nothing without it; and a book is paginated once when it opens at start
// (the resizes of the window's first showing used to settle after the first open and lay
// the whole book out again at the same size).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include "support/TempDir.h"

namespace {

const QString kReader = QStringLiteral(QUIREL_BIN_DIR "/quirel");

// The reader's stderr lines from its start until `awaited` has been written and the
// resizes of the first showing have long settled; all of them when `awaited` is empty.
QStringList RunReader(const std::string& book, bool timing, const QString& awaited) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (timing)
        env.insert("QUIREL_TIMING", "1");
    else
        env.remove("QUIREL_TIMING");
    process.setProcessEnvironment(env);
    process.start(kReader, {QString::fromStdString(book)});
    if (!process.waitForStarted(10000)) return {};
    QString err;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000 && (awaited.isEmpty() || !err.contains(awaited))) {
        process.waitForReadyRead(100);
        err += QString::fromUtf8(process.readAllStandardError());
        if (awaited.isEmpty() && timer.elapsed() > 1500) break;
    }
    QThread::msleep(500);
    process.terminate();
    process.waitForFinished(10000);
    err += QString::fromUtf8(process.readAllStandardError());
    return err.split('\n', Qt::SkipEmptyParts);
}

QStringList Phases(const QStringList& lines) {
    QStringList phases;
    for (const QString& line : lines)
        if (line.startsWith("quirel-timing ")) phases << line.section(' ', 1, 1);
    return phases;
}

TEST(PhaseTiming, OneLineAPhaseAndTheBookPaginatedOnce) {
    testing_support::TempDir docs;
    const std::string book = docs.Write("book.txt", "\xB5\xDA\xD2\xBB\xD5\xC2\r\nQuirel\r\n");
    const QStringList lines = RunReader(book, true, "quirel-timing first-page ");
    const QRegularExpression form(R"(^quirel-timing [a-z0-9-]+ ms=\d+\.\d{3} clock=\d+\.\d{3}$)");
    for (const QString& line : lines) {
        if (line.startsWith("quirel-timing")) {
            EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
        }
    }
    const QStringList phases = Phases(lines);
    for (const char* phase : {"qt-init", "window", "side-file", "load", "open", "paint", "first-page"})
        EXPECT_TRUE(phases.contains(phase)) << phase;
    EXPECT_EQ(phases.count("paginate"), 1) << phases.join(' ').toStdString();
}

TEST(PhaseTiming, NothingWithoutTheVariable) {
    testing_support::TempDir docs;
    const std::string book = docs.Write("book.txt", "Quirel\r\n");
    EXPECT_TRUE(Phases(RunReader(book, false, {})).isEmpty());
}

}  // namespace
