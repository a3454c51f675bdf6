#pragma once
// A main window over a real registry file, a real documents folder and the real message
// box, with every modal dialog and popup menu answered by the test through the modal seam.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPoint>
#include <QString>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/CReaderWnd.h"
#include "platform/FileRegistry.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "support/TempDir.h"

class QAction;
class QMenu;

namespace testing_support {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (settings as they stand), shows it and lets the first paint run.
    void StartWindow();
    // Lets queued events run for a moment.
    static void Pump(int ms = 50);

    // The next dialogs are answered with these results, in order (QMessageBox::Yes, ...);
    // a dialog with no answer left is rejected.
    void Answer(std::vector<int> results) { answers_.assign(results.begin(), results.end()); }
    // The next file dialogs choose these paths, in order (an empty path cancels); a file
    // dialog with none left is answered as any other dialog.
    void ChooseFiles(std::vector<std::string> paths) { fileChoices_.assign(paths.begin(), paths.end()); }
    // What the modal seam does with a dialog: records it (see Dialogs) and returns the next
    // answer. A fixture that drives some dialogs itself hands the others to this.
    int AnswerDialog(QDialog& dialog);
    // The text of each message box shown so far, and the object name of each other dialog.
    const std::vector<std::string>& Dialogs() const { return dialogs_; }
    // The next popup menus choose the items of these commands, in order (0 dismisses the
    // menu); a menu with no choice left is dismissed.
    void ChooseFromPopups(std::vector<int> commands) { popupChoices_.assign(commands.begin(), commands.end()); }
    // Each popup menu shown so far, an item a line: its text, " (disabled)" after an item
    // that cannot be chosen, "-" for a separator.
    const std::vector<std::vector<std::string>>& Popups() const { return popups_; }
    // What the modal seam does with a popup menu: records it (see Popups) and returns the
    // next choice.
    QAction* AnswerPopup(QMenu& menu);

    std::string WriteBook(const std::string& relativePath, const std::string& bytes);
    // The offset of the first token at or after `from` that starts with `word` in the
    // window's text, and the centre of that token on screen; with `unit`, the centre of the
    // part of the token that holds its unit `unit` (a cluster of a run).
    std::uint32_t Offset(std::u16string_view word, std::size_t from = 0);
    QPoint Centre(std::u16string_view word);
    // A turn of the wheel over the middle of the page, in eighths of a degree (120 a notch,
    // negative towards the reader).
    void Wheel(int delta);
    QPoint Centre(std::u16string_view word, std::uint32_t unit);
    std::string RegistryText() const;

    TempDir dir_;
    std::string documents_;
    std::unique_ptr<platform::FileRegistry> registry_;
    platform::qt::QtMessageBox messageBox_;
    std::unique_ptr<app::CReaderWnd> window_;
    std::deque<int> answers_;
    std::deque<std::string> fileChoices_;
    std::vector<std::string> dialogs_;
    std::deque<int> popupChoices_;
    std::vector<std::vector<std::string>> popups_;
};

}  // namespace testing_support
