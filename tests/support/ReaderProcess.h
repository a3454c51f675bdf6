#pragma once
// A real copy of the reader, started over this test's own user folders on the offscreen
// platform (or on the X display named), and killed when the object goes away if it still
// runs.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "platform/qt/SingleInstance.h"

namespace testing_support {

inline const QString kReader = QStringLiteral(QUIREL_BIN_DIR "/quirel");

class ReaderProcess {
public:
    // On `display` (an X server) when given, else offscreen; in `workingFolder` when given.
    explicit ReaderProcess(const QStringList& arguments, const QString& display = {},
                           const QString& workingFolder = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", display.isEmpty() ? "offscreen" : "xcb");
        if (!display.isEmpty()) env.insert("DISPLAY", display);
        process_.setProcessEnvironment(env);
        if (!workingFolder.isEmpty()) process_.setWorkingDirectory(workingFolder);
        process_.start(kReader, arguments);
    }
    ~ReaderProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

// True once a copy of the reader listens for hand-over requests, within `ms`.
inline bool WaitForServer(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        if (QFile::exists(platform::qt::SingleInstance::ServerName())) return true;
        QThread::msleep(20);
    }
    return false;
}

}  // namespace testing_support
