#pragma once
// What needs Qt in the tool: the real fonts of this machine and painting into an image.
// Qt runs with its offscreen platform, so that no display is needed, for as long as the
// session lives; a session ends before the program's statics do, as Qt requires. In a
// build without Qt a session can do neither and says so.

#include <memory>
#include <span>
#include <string>

#include "book/CBookDoc.h"
#include "layout/PageLayout.h"
#include "platform/FontMetrics.h"

namespace tool {

class QtSession {
public:
    // Starts Qt when `start` is set (and the build has it).
    explicit QtSession(bool start);
    ~QtSession();
    QtSession(const QtSession&) = delete;
    QtSession& operator=(const QtSession&) = delete;

    // Null, with the reason on stderr, when Qt is not running.
    std::unique_ptr<platform::FontMetrics> MakeMetrics();
    // Paints the current page of `layout` over the text of `doc` as the reader does, with
    // the book's pictures, and writes it as a PNG file; false, with the reason on stderr,
    // when that fails.
    bool WritePagePng(const layout::PageLayout& layout, const book::CBookDoc& doc,
                      std::span<const char16_t> text, const std::string& path);

private:
    struct Running;  // Qt's application object, while Qt runs
    std::unique_ptr<Running> running_;
};

}  // namespace tool
