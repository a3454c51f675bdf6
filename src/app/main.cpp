// Quirel, an e-book reader.

#include <QApplication>

#include "app/ReaderApp.h"
#include "platform/PhaseTimer.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    // Comes before QApplication, so these options work without a display.
    if (app::HandleInfoOptions(argc, argv, exitCode)) return exitCode;
    const std::int64_t start = platform::MonotonicNanoseconds();
    QApplication application(argc, argv);
    platform::ReportPhase("qt-init", start);
    QApplication::setApplicationName("quirel");
    // Closing the window does not end the loop; an explicit exit() does.
    QApplication::setQuitOnLastWindowClosed(false);
    return app::RunReader(argc, argv);
}
