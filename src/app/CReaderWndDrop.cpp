// Book files dragged from a file manager and dropped on the main window.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <vector>

#include "app/CReaderWnd.h"
#include "book/DroppedBook.h"
#include "resources/CommandIds.h"

namespace app {
namespace {

std::optional<QString> DroppedBook(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    std::vector<std::string> paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    std::optional<std::string> book = book::FirstOpenableBook(paths);
    if (!book) return std::nullopt;
    return QString::fromStdString(*book);
}

}  // namespace

void CReaderWnd::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedBook(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CReaderWnd::dropEvent(QDropEvent* event) {
    std::optional<QString> path = DroppedBook(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drag source waits for the drop to end, so the book, which may bring up the zip
    // chooser and its own loop, opens once the drop is over.
    QMetaObject::invokeMethod(this, [this, book = *path] { OpenDroppedBook(book); },
                              Qt::QueuedConnection);
}

void CReaderWnd::OpenDroppedBook(const QString& path) {
    if (firstPaint_) {
        settings::ReaderSettings::Instance().LastFile = path.toStdString();
        return;
    }
    if (!bookListShown_) CloseBook(true, true);
    archivePath_.clear();
    OnBookListEvent(resources::kEventItemChosen, path);
}

}  // namespace app
