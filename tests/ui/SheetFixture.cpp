/*
 * Drives the settings command through real dialogs with nobody at the keyboard. SetUp installs a
 * modal hook that sorts each dialog by its type and runs a script on it. RunSheet leaves its
 * script in a member, where the hook finds it once the command opens the sheet; the hook then
 * clicks OK. Colour and folder dialogs opened on the way take scripts from the front of their own
 * queues, so a test must queue those before it calls RunSheet.
 */
#include "SheetFixture.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "platform/qt/ModalRunner.h"
#include "ui/RunSettings.h"

namespace testing_support {

void SheetFixture::SetUp() {
    AppFixture::SetUp();
    // One instance serves the whole process, so without this reset one test's associations would
    // carry over into the next.
    Associations() = settings::FileAssociations{};
    platform::qt::SetModalHook([this](QDialog& dialog) {
        if (auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog)) {
            ++sheetsRun_;
            // A queue of one, built afresh for each sheet, lets the sheet share the show, run and
            // hide steps of the other dialogs.
            std::deque<std::function<int(ui::SettingsSheet&)>> scripts;
            scripts.push_back([this](ui::SettingsSheet& s) {
                if (sheetScript_) sheetScript_(s);
                Click(s.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
                return s.result();
            });
            return RunScripted(*sheet, scripts);
        }
        if (auto* chooser = qobject_cast<QColorDialog*>(&dialog))
            return RunScripted(*chooser, colorScripts_);
        if (auto* browser = qobject_cast<ui::FolderBrowserDialog*>(&dialog))
            return RunScripted(*browser, folderScripts_);
        return AnswerDialog(dialog);
    });
}

template <typename Dialog>
int SheetFixture::RunScripted(Dialog& dialog, std::deque<std::function<int(Dialog&)>>& scripts) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Stays the answer when the queue is empty, which is how an unscripted dialog comes out
    // cancelled.
    int result = QDialog::Rejected;
    if (!scripts.empty()) {
        // Taken off the queue before it runs, so a script that opens another dialog of the same
        // kind gets the next script and not itself again.
        auto script = std::move(scripts.front());
        scripts.pop_front();
        result = script(dialog);
    }
    dialog.hide();
    return result;
}

std::optional<settings::SettingsChange> SheetFixture::RunSheet(
    SheetScript script, const settings::OpenBookState& book) {
    sheetScript_ = std::move(script);
    std::optional<settings::SettingsChange> change = ui::RunSettings(nullptr, book);
    // Cleared so that a sheet opened later, outside RunSheet, does not run this script again.
    sheetScript_ = {};
    return change;
}

settings::ReaderSettings SheetFixture::StoredSettings() const {
    settings::ReaderSettings stored(documents_);
    // Opens the same path anew and loads into a separate object, so the result shows what was
    // written and not what Settings() holds in memory.
    platform::FileRegistry registry(registry_->FilePath());
    stored.Load(registry);
    return stored;
}

void SheetFixture::ShowPage(ui::SettingsSheet& sheet, int index) {
    QTabBar* bar = sheet.Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void SheetFixture::Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    // Near the left end: a check box's indicator and text, not the empty width after them.
    const QPoint at(std::min(widget->width() / 2, 8), widget->height() / 2);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

void SheetFixture::Type(QWidget* box, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text sends no keys, so the old text has to be deleted by a key of its own.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

}  // namespace testing_support
