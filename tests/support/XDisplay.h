#pragma once
// A private X server (Xvfb) for a test that drives a real reader with the mouse and keys
// the way a person does, through xdotool. Stopped when the object goes away.

#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace testing_support {

class XDisplay {
public:
    XDisplay() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
            QStandardPaths::findExecutable("xdotool").isEmpty()) {
            return;
        }
        // A display number of this process's own, past the ones a desktop uses.
        for (int n = 300 + getpid() % 500; n < 1300 && name_.isEmpty(); n += 7) {
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) || QFile::exists(socket)) continue;
            server_.start("Xvfb", {QStringLiteral(":%1").arg(n), "-screen", "0", "1024x768x24",
                                   "-nolisten", "tcp"});
            // The socket must be this server's: one that lost the race for the number ends.
            if (WaitFor(socket) && !server_.waitForFinished(200)) name_ = QStringLiteral(":%1").arg(n);
            else Stop();
        }
    }
    ~XDisplay() { Stop(); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // ":N", or empty when no server could be started (Xvfb or xdotool missing).
    const QString& name() const { return name_; }

    // Runs xdotool on this display; its output, trimmed.
    QString Tool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", name_);
        tool.setProcessEnvironment(env);
        tool.start("xdotool", arguments);
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    // The id of a visible window whose whole title matches the pattern `title`, within
    // `ms`; empty when none.
    QString WaitForWindow(const QString& title, int ms) const {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            const QString ids = Tool({"search", "--onlyvisible", "--name", "^(" + title + ")$"});
            if (!ids.isEmpty()) return ids.split('\n').last();
            QThread::msleep(50);
        }
        return {};
    }

private:
    static bool WaitFor(const QString& socket) {
        for (int i = 0; i < 200; ++i) {
            if (QFile::exists(socket)) return true;
            QThread::msleep(25);
        }
        return false;
    }
    void Stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }

    QProcess server_;
    QString name_;
};

}  // namespace testing_support
