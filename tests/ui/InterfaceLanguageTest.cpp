// The interface in one language at a time: chosen at start from the locale or the setting,
// reaching the window's menus, the dialogs, the core's messages and Qt's own buttons.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <memory>

#include "platform/FileRegistry.h"

#include "SheetFixture.h"
#include "annotations/BookmarkList.h"
#include "annotations/BookmarkProposal.h"
#include "app/ReaderApp.h"
#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "resources/CommandIds.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"
#include "settings/InterfaceLanguage.h"
#include "ui/CBookmarkDlg.h"
#include "ui/InterfaceLanguageField.h"
#include "ui/SettingsSheet.h"
#include "ui/UiText.h"

namespace {

using testing_support::SheetFixture;

// The tests set the locale environment, start the reader and read its texts back from the window,
// a dialog or a message box. LocaleScope has to come before StartReader, because the locale is
// looked at during the start, and a language stored in the registry outranks it. The fixture holds
// the translation, so it stays in force until the next start or TearDown. The last test skips the
// start and loads the translations directly.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables for one case and gives back the ones the run had.
class LocaleScope {
public:
    // Clears all four variables before setting LANG, because LANGUAGE, LC_ALL and LC_MESSAGES
    // outrank LANG. One left over from the run would decide the language in its place.
    explicit LocaleScope(const char* lang) {
        for (const char* name : kLocaleVariables) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt and not as an empty string, so the destructor
            // can tell which to unset and which to set again. The value is copied because the
            // pointer from getenv need not survive the changes made to the environment below.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~LocaleScope() {
        // LANG is among the saved names, so the value set by the constructor is undone here as
        // well.
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class InterfaceLanguageTest : public SheetFixture {
protected:
    void TearDown() override {
        SheetFixture::TearDown();
        translation_.reset();
    }
    // What the reader does at start, with the settings the registry holds.
    void StartReader() {
        translation_.reset();
        settings::ReaderSettings& settings = settings::ReaderSettings::Instance();
        settings.Load(*registry_);
        translation_ = app::StartInterfaceLanguage(settings);
        ASSERT_TRUE(translation_->loaded());
        StartWindow();
    }
    std::string FirstFileItem() const {
        return window_->readingFileMenu()->actions().first()->text().toStdString();
    }
    // The items of the menu that holds Last Link (Go).
    std::vector<std::string> MoveItems() const {
        for (QAction* action : window_->menuBar()->actions()) {
            if (!action->menu()) continue;
            std::vector<std::string> items;
            bool move = false;
            for (QAction* item : action->menu()->actions()) {
                if (item->isSeparator()) continue;
                items.push_back(item->text().toStdString());
                move = move || item->data().toInt() == resources::kCmdLastLink;
            }
            if (move) return items;
        }
        return {};
    }

    std::unique_ptr<platform::qt::InterfaceTranslation> translation_;
};

TEST_F(InterfaceLanguageTest, TheLocaleGivesTheFileMenuItsLanguage) {
    struct Case {
        const char* lang;
        std::string firstItem;
        std::string fileTitle;
    };
    // The first item is compared with its mnemonic, which the Chinese and Japanese texts put in
    // brackets at the end. The C locale gives the English texts.
    const Case cases[] = {
        {"zh_CN.UTF-8", "打开(&O)...", "文件"},
        {"zh_TW.UTF-8", "開啟(&O)...", "檔案"},
        {"ja_JP.UTF-8", "開く(&O)...", "ファイル"},
        {"C.UTF-8", "&Open...", "File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Scoped to one pass, so the run's own variables are back before the next case sets its
        // language.
        LocaleScope locale(c.lang);
        StartReader();
        EXPECT_EQ(FirstFileItem(), c.firstItem);
        EXPECT_EQ(window_->readingFileMenu()->title().toStdString(), c.fileTitle);
    }
}

TEST_F(InterfaceLanguageTest, TraditionalChineseHasTheOriginalChineseTexts) {
    LocaleScope locale("zh_TW.UTF-8");
    StartReader();
    EXPECT_EQ(MoveItems(), (std::vector<std::string>{"下一頁\tPgDown", "上一頁\tPgUp", "第一頁\tHome",
                                                      "最後一頁\tEnd", "首頁", "目錄...", "上一層連結", "返回"}));

    annotations::BookmarkList bookmarks;
    ui::CBookmarkDlg dialog(window_.get(), bookmarks, annotations::BookmarkProposal{});
    std::vector<std::string> buttons;
    for (const char* name : {"add", "delete", "goTo", "leave"})
        buttons.push_back(dialog.findChild<QPushButton*>(name)->text().toStdString());
    EXPECT_EQ(buttons, (std::vector<std::string>{"新增", "刪除", "到", "離開"}));
}

TEST_F(InterfaceLanguageTest, TheSettingOverridesTheLocaleFromTheNextStart) {
    LocaleScope locale("ja_JP.UTF-8");
    StartReader();
    auto change = RunSheet([](ui::SettingsSheet& sheet) {
        QComboBox* list = sheet.findChild<ui::InterfaceLanguageField*>()->list();
        // The entry is found by the language's own name, which the list shows even though the
        // interface is Japanese at this point.
        list->setCurrentIndex(list->findText(QString::fromUtf8("繁體中文")));
    });
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->save);
    // The language code is stored, not the text picked from the list.
    EXPECT_EQ(StoredSettings().InterfaceLanguage, "zh_TW");
    EXPECT_EQ(FirstFileItem(), "開く(&O)...") << "the running window keeps its language";

    // The window goes first, because StartReader drops the translation its texts came from.
    window_.reset();
    StartReader();
    EXPECT_EQ(FirstFileItem(), "開啟(&O)...");

    RunSheet([](ui::SettingsSheet& sheet) {
        // Entry 0 stands for the system's language, so the ja_JP locale decides again at the next
        // start.
        sheet.findChild<ui::InterfaceLanguageField*>()->list()->setCurrentIndex(0);
    });
    window_.reset();
    StartReader();
    EXPECT_EQ(FirstFileItem(), "開く(&O)...") << "the system's language again";
}

TEST_F(InterfaceLanguageTest, MessagesAndQtsButtonsFollow) {
    LocaleScope locale("zh_CN.UTF-8");
    StartReader();
    std::string text;
    QStringList buttons;
    // The hook answers in the user's place. It copies the text and captions while the box exists,
    // then returns No as the result.
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        text = box->text().toStdString();
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        return int(QMessageBox::No);
    });
    resources::ShowMessage(resources::kStrDeleteThisBook, platform::MessageIcon::Question,
                           platform::MessageButtons::YesNo);
    EXPECT_EQ(text, "删除这本书吗？");
    // The order of the buttons depends on the platform's style, so they are sorted before the
    // comparison; 否 (U+5426) sorts before 是 (U+662F).
    buttons.sort();
    EXPECT_EQ(buttons.join(',').toStdString(), "否(&N),是(&Y)");
}

// The registry keeps indices and codes, never the texts the lists showed.
TEST_F(InterfaceLanguageTest, WhatIsStoredIsTheSameInEveryLanguage) {
    std::vector<std::string> stored;
    for (const char* lang : {"C.UTF-8", "ja_JP.UTF-8", "zh_TW.UTF-8"}) {
        SCOPED_TRACE(lang);
        LocaleScope locale(lang);
        // The window is dropped before the registry it was started with is replaced. The services
        // hold a plain pointer to the registry, so it is set again as soon as the old object is
        // gone.
        window_.reset();
        registry_ = std::make_unique<platform::FileRegistry>(dir_.File(std::string(lang) + "/registry.reg"));
        platform::CurrentServices().registry = registry_.get();
        // The settings are one shared instance, so they are made new for each language. Otherwise
        // the second pass would already hold the indices chosen in the first.
        settings::ReaderSettings::Instance() = settings::ReaderSettings(documents_);
        StartReader();
        RunSheet([](ui::SettingsSheet& sheet) {
            sheet.findChild<QComboBox*>("encode")->setCurrentIndex(3);
            sheet.findChild<QComboBox*>("fontSize")->setCurrentIndex(6);
        });
        stored.push_back(RegistryText());
    }
    // Index 3 of the encoding list appears as dword 00000003. The English run is the yardstick,
    // and the whole registry text of the other two must equal it.
    EXPECT_NE(stored[0].find("\"Encode\"=dword:00000003"), std::string::npos) << stored[0];
    EXPECT_EQ(stored[1], stored[0]);
    EXPECT_EQ(stored[2], stored[0]);
}

// A list string is split at its commas, so every translation keeps the number of items.
TEST_F(InterfaceLanguageTest, ListStringsKeepTheirItemsInEveryLanguage) {
    for (const auto& choice : settings::kInterfaceLanguages) {
        SCOPED_TRACE(std::string(choice.code));
        // Lives for one pass, so each translation is unloaded before the next is loaded.
        platform::qt::InterfaceTranslation translation(choice.code);
        ASSERT_TRUE(translation.loaded());
        for (int id : {resources::kStrEncodings, resources::kStrFontSizes, resources::kStrToolTips}) {
            const QStringList items = ui::UiStringList(id);
            // Settings store positions in these lists, so an item lost or added by a comma in a
            // translation would shift the meaning of the ones after it. The loop below catches a
            // stray comma that leaves a blank item.
            EXPECT_EQ(static_cast<std::size_t>(items.size()), resources::LoadStringList(id).size()) << id;
            for (const QString& item : items) EXPECT_FALSE(item.trimmed().isEmpty()) << id;
        }
    }
}

}  // namespace
