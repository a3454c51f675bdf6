#include "QtSession.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "ToolCommand.h"

#ifdef QUIREL_TOOL_QT
#include <QGuiApplication>
#include <QImage>

#include "platform/qt/PackagePageImages.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFontMetrics.h"
#include "view/PagePainter.h"
#endif

namespace tool {

#ifdef QUIREL_TOOL_QT

struct QtSession::Running {
    Running(int& argc, char** argv) : application(argc, argv) {}
    QGuiApplication application;
};

QtSession::QtSession(bool start) {
    if (!start) return;
    // Before any Qt object exists: the tool runs where there is no display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static because QGuiApplication takes argc by reference and needs it and argv to stay valid
    // for as long as it exists.
    static int argc = 1;
    static char name[] = "quirel-tool";
    static char* argv[] = {name, nullptr};
    running_ = std::make_unique<Running>(argc, argv);
}

// Defined here, where Running is complete, because unique_ptr cannot delete the type that the
// header only declares.
QtSession::~QtSession() = default;

std::unique_ptr<platform::FontMetrics> QtSession::MakeMetrics() {
    if (!running_) return nullptr;
    return std::make_unique<platform::qt::QtFontMetrics>();
}

bool QtSession::WritePagePng(const layout::PageLayout& layout, const book::CBookDoc& doc,
                             std::span<const char16_t> text, const std::string& path) {
    if (!running_) return false;
    const platform::Rect& client = layout.geometry().clientRect;
    QImage image(client.Width(), client.Height(), QImage::Format_ARGB32_Premultiplied);
    // An image that could not be allocated is not painted, and falls through to the same message
    // as a failed save. The canvas ends with this block, before the image is saved.
    if (!image.isNull()) {
        platform::qt::QtCanvas canvas(image);
        platform::qt::PackagePageImages images(doc);
        view::PaintPage(canvas, images, layout, text, {});
    }
    if (!image.isNull() && image.save(QString::fromStdString(path), "PNG")) return true;
    std::fprintf(stderr, "quirel-tool: cannot write %s\n", path.c_str());
    return false;
}

#else

struct QtSession::Running {};

#ifdef QUIREL_TOOL_QT_TWIN
namespace {

// The folder of the running program, from the kernel's link to it.
std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

// The same command, run by the tool with Qt in place of this process; returns only when
// that tool cannot be started.
void HandOverToQt() {
    char** argv = ProgramArguments();
    const std::string folder = ProgramFolder();
    if (!argv || folder.empty()) return;
    for (const char* twin : {QUIREL_TOOL_QT_TWIN, QUIREL_TOOL_QT_INSTALLED}) {
        const std::string path = folder + twin;
        execv(path.c_str(), argv);
    }
}

}  // namespace

QtSession::QtSession(bool start) {
    if (start) HandOverToQt();
}
#else
QtSession::QtSession(bool) {}
#endif
QtSession::~QtSession() = default;

std::unique_ptr<platform::FontMetrics> QtSession::MakeMetrics() {
    std::fprintf(stderr, "quirel-tool: this build has no fonts of its own; use --metrics N:W:H\n");
    return nullptr;
}

bool QtSession::WritePagePng(const layout::PageLayout&, const book::CBookDoc&,
                             std::span<const char16_t>, const std::string&) {
    std::fprintf(stderr, "quirel-tool: this build cannot write images; use --list\n");
    return false;
}

#endif

}  // namespace tool
