/*
 * Presents a file section as a device by adding the offset to its own position.
 */
#include "platform/qt/FileWindow.h"

#include <algorithm>

namespace platform::qt {

FileWindow::FileWindow(const QString& path, qint64 offset, qint64 size)
    : file_(path), offset_(std::max<qint64>(offset, 0)), size_(std::max<qint64>(size, 0)) {}

bool FileWindow::open(OpenMode mode) {
    if (mode != ReadOnly || !file_.open(QIODevice::ReadOnly)) return false;
    return QIODevice::open(mode);
}

void FileWindow::close() {
    QIODevice::close();
    file_.close();
}

qint64 FileWindow::readData(char* data, qint64 maxSize) {
    // At position 90 of 100, a request for 50 bytes is cut to 10.
    const qint64 wanted = std::min(maxSize, size_ - pos());
    if (wanted <= 0) return 0;
    if (!file_.seek(offset_ + pos())) return -1;
    return file_.read(data, wanted);
}

}  // namespace platform::qt
