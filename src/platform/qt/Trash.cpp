#include "platform/qt/Trash.h"

#include <QFile>
#include <QFileInfo>

namespace platform::qt {

bool MoveToTrash(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (path.empty() || !QFileInfo(file).isFile()) return true;
    return QFile::moveToTrash(file);
}

}  // namespace platform::qt
