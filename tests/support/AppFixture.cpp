#include "support/AppFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include "app/PageView.h"
#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "settings/ReaderSettings.h"
#include "view/TokenBoxes.h"

namespace testing_support {

void AppFixture::SetUp() {
    documents_ = dir_.File("Documents");
    std::filesystem::create_directories(documents_);
    registry_ = std::make_unique<platform::FileRegistry>(dir_.File("config/registry.reg"));
    platform::Services& services = platform::CurrentServices();
    services.registry = registry_.get();
    services.messageBox = &messageBox_;
    services.documentsDir = documents_;
    services.executablePath = "/usr/bin/quirel";
    // The settings object is shared by the whole process, so without this reset the values of an
    // earlier test would carry over.
    settings::ReaderSettings::Instance() = settings::ReaderSettings(documents_);
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
    platform::qt::SetPopupHook([this](QMenu& menu) { return AnswerPopup(menu); });
}

QAction* AppFixture::AnswerPopup(QMenu& menu) {
    std::vector<std::string> lines;
    for (QAction* action : menu.actions())
        lines.push_back(action->isSeparator() ? "-"
                                              : action->text().toStdString() +
                                                    (action->isEnabled() ? "" : " (disabled)"));
    popups_.push_back(lines);
    if (popupChoices_.empty()) return nullptr;
    const int command = popupChoices_.front();
    popupChoices_.pop_front();
    // An item without a command has data that reads as 0, so 0 is kept from matching one. A
    // command found on no item also ends in null, and its choice is used up.
    for (QAction* action : menu.actions())
        if (command != 0 && action->data().toInt() == command) return action;
    return nullptr;
}

int AppFixture::AnswerDialog(QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    dialogs_.push_back(box ? box->text().toStdString() : dialog.objectName().toStdString());
    if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !fileChoices_.empty()) {
        const std::string path = fileChoices_.front();
        fileChoices_.pop_front();
        if (path.empty()) return QDialog::Rejected;
        files->selectFile(QString::fromStdString(path));
        return QDialog::Accepted;
    }
    int result = QDialog::Rejected;
    if (!answers_.empty()) {
        result = answers_.front();
        answers_.pop_front();
    }
    return result;
}

void AppFixture::TearDown() {
    // The window goes first, while the registry, message box and hooks it ran with are still in
    // place.
    window_.reset();
    platform::qt::SetModalHook({});
    platform::qt::SetPopupHook({});
    platform::Services& services = platform::CurrentServices();
    services.registry = nullptr;
    services.messageBox = nullptr;
}

void AppFixture::StartWindow() {
    window_ = std::make_unique<app::CReaderWnd>(QString::fromStdString(documents_));
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QElapsedTimer timer;
    // The wait ends after five seconds at the latest, so a window that never paints cannot hang
    // the run.
    timer.start();
    while (window_->firstPaintPending() && timer.elapsed() < 5000) Pump(10);
    Pump();
}

void AppFixture::Wheel(int delta) {
    app::PageView* view = window_->pageView();
    QPointF at(view->width() / 2, view->height() / 2);
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

void AppFixture::Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    // Processes events at least once, even when asked for 0 ms.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < ms);
}

std::string AppFixture::WriteBook(const std::string& relativePath, const std::string& bytes) {
    return dir_.Write("Documents/" + relativePath, bytes);
}

// A plain search for the characters, so it can also match inside a longer word; the offset counts
// UTF-16 units.
std::uint32_t AppFixture::Offset(std::u16string_view word, std::size_t from) {
    std::span<const char16_t> text = window_->Text();
    std::size_t at = std::u16string_view(text.data(), text.size()).find(word, from);
    EXPECT_NE(at, std::u16string_view::npos);
    return static_cast<std::uint32_t>(at);
}

namespace {

QPoint CentreOf(const platform::Rect& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

}  // namespace

QPoint AppFixture::Centre(std::u16string_view word) {
    const std::uint32_t start = Offset(word);
    view::TokenBoxes tokens(window_->pageLayout(), window_->Text());
    view::TokenBox token;
    while (tokens.Next(token))
        if (token.start == start) return CentreOf(token.box);
    ADD_FAILURE() << "no token at " << start;
    return {};
}

QPoint AppFixture::Centre(std::u16string_view word, std::uint32_t unit) {
    const std::uint32_t at = Offset(word) + unit;
    view::TokenBoxes tokens(window_->pageLayout(), window_->Text());
    view::TokenBox token;
    std::vector<view::TokenBox> pieces;
    while (tokens.Next(token)) {
        if (at < token.start || at >= token.end) continue;
        tokens.Pieces(pieces);
        for (const view::TokenBox& piece : pieces)
            if (at >= piece.start && at < piece.end) return CentreOf(piece.box);
    }
    ADD_FAILURE() << "no part of a token holds " << at;
    return {};
}

// Reads the file itself, so it shows only what the registry has written out.
std::string AppFixture::RegistryText() const { return ReadFile(registry_->FilePath()); }

}  // namespace testing_support
