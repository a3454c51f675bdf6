// Quirel, an e-book reader.

#include <QApplication>

#include "app/ReaderApp.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    if (app::HandleInfoOptions(argc, argv, exitCode)) return exitCode;
    QApplication application(argc, argv);
    QApplication::setApplicationName("quirel");
    QApplication::setQuitOnLastWindowClosed(false);
    return app::RunReader(argc, argv);
}
