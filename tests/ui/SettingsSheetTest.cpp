// The settings sheet driven as a user would: what each page shows, what it writes back when
// the sheet closes (and what a page never shown leaves alone), the spinners and colours that
// take effect at once, and the unzip folder chosen with the folder browser.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "SheetFixture.h"
#include "ui/AdvancedPage.h"
#include "ui/ColorSwatch.h"
#include "ui/FontFamilyChoice.h"
#include "ui/GeneralPage.h"
#include "ui/NumberField.h"
#include "ui/PageSetupPage.h"
#include "ui/UpDownControl.h"
#include "ui/ZipFilePage.h"

namespace {

using settings::ReaderSettings;
using ui::SettingsSheet;
using Dword = std::uint32_t ReaderSettings::*;

enum Page { kGeneral = 0, kPageSetup = 1, kAdvanced = 2, kZipFile = 3, kAssociation = 4 };

// Looks for both the widget type and the object name. A widget that is missing is reported by its
// name and returned as null; an ASSERT could not be used here, since it needs a function that
// returns void.
template <typename W>
W* Find(SettingsSheet& sheet, const char* name) {
    W* widget = sheet.findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

class SettingsSheetTest : public testing_support::SheetFixture {};

TEST_F(SettingsSheetTest, PagesShowTheSettingsAndClosingUntouchedChangesNothing) {
    ReaderSettings& s = Settings();
    s.Encode = 5;
    s.FontSize = 7;
    s.LineSpace = 11;
    s.Display = 2;
    s.Justify = 1;
    s.SmartCR = 0;
    s.AutoScroll = 150;
    s.UnzipEncode = 3;
    s.AutoDel = 0;
    s.DelQRM = 1;
    Associations() = {false, true, true};
    const ReaderSettings before = s;

    auto change = RunSheet([&](SettingsSheet& sheet) {
        // Named by its purpose; the desktop adds the program's name after it.
        EXPECT_EQ(sheet.windowTitle(), "Settings");
        QStringList tabs;
        for (int i = 0; i < sheet.Tabs()->count(); ++i) tabs << sheet.Tabs()->tabText(i);
        EXPECT_EQ(tabs, (QStringList{"General", "Page", "Advanced", "Zip File", "File Association", "Read Aloud"}));
        EXPECT_EQ(Find<QComboBox>(sheet, "encode")->currentText(), "Unicode (UTF-8)");
        EXPECT_EQ(Find<QComboBox>(sheet, "encode")->count(), 6);
        EXPECT_EQ(Find<QComboBox>(sheet, "fontSize")->currentText(), "11 pt");
        EXPECT_EQ(Find<QComboBox>(sheet, "fontSize")->count(), 15);
        EXPECT_EQ(Find<ui::NumberField>(sheet, "lineSpace")->Box()->text(), "11");
        EXPECT_TRUE(Find<QRadioButton>(sheet, "landscape")->isChecked());
        for (int page : {kAdvanced, kZipFile, kAssociation}) ShowPage(sheet, page);
        EXPECT_TRUE(Find<QCheckBox>(sheet, "noLineFeed")->isChecked());
        EXPECT_FALSE(Find<QCheckBox>(sheet, "smartLineFeed")->isChecked());
        EXPECT_EQ(Find<ui::NumberField>(sheet, "autoScroll")->Box()->text(), "150");
        EXPECT_EQ(Find<QComboBox>(sheet, "zipEncode")->currentIndex(), 3);
        EXPECT_FALSE(Find<QCheckBox>(sheet, "autoDelete")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(sheet, "deleteQrm")->isChecked());
        EXPECT_FALSE(Find<QCheckBox>(sheet, "deleteQrm")->isEnabled());
        EXPECT_EQ(Find<QLabel>(sheet, "unzipFolder")->text().toStdString(), s.UnzipPath);
        EXPECT_FALSE(Find<QCheckBox>(sheet, "txtFiles")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(sheet, "palmFiles")->isChecked());
    });
    ASSERT_TRUE(change);
    // The default family is not one the system lists; the sheet must not swap it for
    // another family on its own.
    EXPECT_FALSE(change->save);
    EXPECT_FALSE(change->relayout);
    EXPECT_FALSE(change->applyTxt || change->applyPalm || change->applyHtml);
    EXPECT_EQ(RegistryText().find("FontSize"), std::string::npos);
    EXPECT_EQ(s.AutoScroll, before.AutoScroll);
    EXPECT_EQ(s.DelQRM, before.DelQRM);
}

TEST_F(SettingsSheetTest, PagesNeverShownAreNotReadBack) {
    ReaderSettings& s = Settings();
    // The values are all nonzero, so a page that was wrongly read back with blank boxes would show
    // up as a change to 0.
    s.ShowTitle = 1;
    s.SmartCR = 1;
    s.AutoScroll = 150;
    s.AutoDel = 1;
    s.DelQRM = 1;
    s.UnzipEncode = 3;
    // The association page is not opened either, and its flags must stay set for the same reason.
    Associations() = {true, true, true};
    auto change = RunSheet([](SettingsSheet& sheet) {
        EXPECT_FALSE(sheet.Advanced()->shown());
        EXPECT_FALSE(sheet.ZipFile()->shown());
    });
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->save);
    EXPECT_EQ(s.ShowTitle, 1u);
    EXPECT_EQ(s.SmartCR, 1u);
    EXPECT_EQ(s.AutoScroll, 150u);
    EXPECT_EQ(s.AutoDel, 1u);
    EXPECT_EQ(s.DelQRM, 1u);
    EXPECT_EQ(s.UnzipEncode, 3u);
    EXPECT_TRUE(Associations().txtOwned && Associations().palmOwned && Associations().htmlOwned);
}

TEST_F(SettingsSheetTest, CheckBoxesAreReadBackWhenTheSheetCloses) {
    struct Box {
        int page;
        const char* name;
        Dword field;  // null for an association flag
        bool settings::FileAssociations::*flag;
    };
    const std::vector<Box> boxes = {
        {kAdvanced, "noLineFeed", &ReaderSettings::Justify, nullptr},
        {kAdvanced, "useHtml", &ReaderSettings::UseHTML, nullptr},
        {kAdvanced, "showTitle", &ReaderSettings::ShowTitle, nullptr},
        {kAdvanced, "useQrm", &ReaderSettings::LastPage, nullptr},
        {kAdvanced, "actionKey", &ReaderSettings::ActionKey, nullptr},
        {kAdvanced, "fullScreen", &ReaderSettings::FullScreen, nullptr},
        {kAdvanced, "useFontColor", &ReaderSettings::UseFontColor, nullptr},
        {kAdvanced, "smartLineFeed", &ReaderSettings::SmartCR, nullptr},
        {kAdvanced, "rubyText", &ReaderSettings::RubyText, nullptr},
        {kAdvanced, "lineBreakRules", &ReaderSettings::LineBreakRules, nullptr},
        {kAdvanced, "hyphenate", &ReaderSettings::Hyphenate, nullptr},
        {kPageSetup, "twoPages", &ReaderSettings::TwoPages, nullptr},
        {kPageSetup, "textBookPage", &ReaderSettings::TextBookPage, nullptr},
        {kZipFile, "autoDelete", &ReaderSettings::AutoDel, nullptr},
        {kZipFile, "deleteQrm", &ReaderSettings::DelQRM, nullptr},
        {kAssociation, "palmFiles", nullptr, &settings::FileAssociations::palmOwned},
        {kAssociation, "txtFiles", nullptr, &settings::FileAssociations::txtOwned},
        {kAssociation, "htmlFiles", nullptr, &settings::FileAssociations::htmlOwned},
        {kAssociation, "epubFiles", nullptr, &settings::FileAssociations::epubOwned},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        Settings() = ReaderSettings(documents_);
        Associations() = {};
        auto value = [&box] {
            return box.field ? Settings().*box.field != 0 : Associations().*box.flag;
        };
        const bool before = value();
        RunSheet([&](SettingsSheet& sheet) {
            ShowPage(sheet, box.page);
            Click(Find<QCheckBox>(sheet, box.name));
            EXPECT_EQ(value(), before) << "read back before the sheet closed";
        });
        EXPECT_EQ(value(), !before);
    }
}

// The margins in tenths of an em and the longest line in letters, with the ideographs a
// line of that length holds; 0 sets lines across the whole page.
TEST_F(SettingsSheetTest, ThePagePageShowsAndReadsBackTheMarginsAndTheLongestLine) {
    Settings().PageMargin = 25;
    Settings().LineLength = 66;
    RunSheet([](SettingsSheet& sheet) {
        ShowPage(sheet, kPageSetup);
        ui::PageSetupPage* page = sheet.PageSetup();
        EXPECT_EQ(page->MarginBox()->text(), "2.5 em");
        EXPECT_EQ(page->LineLengthBox()->text(), "66 characters");
        EXPECT_EQ(page->IdeographLine()->text(), "40 ideographs in Chinese, Japanese and Korean books");
        page->LineLengthBox()->setValue(0);
        EXPECT_EQ(page->LineLengthBox()->text(), "Whole page");
        EXPECT_TRUE(page->IdeographLine()->isHidden());
        page->LineLengthBox()->setValue(80);
        EXPECT_EQ(page->IdeographLine()->text(), "48 ideographs in Chinese, Japanese and Korean books");
        page->MarginBox()->setValue(1.0);
    });
    EXPECT_EQ(Settings().PageMargin, 10u);
    EXPECT_EQ(Settings().LineLength, 80u);
}

TEST_F(SettingsSheetTest, AutoDeleteEnablesDeleteQrm) {
    Settings().AutoDel = 1;
    RunSheet([](SettingsSheet& sheet) {
        ShowPage(sheet, kZipFile);
        QCheckBox* deleteQrm = Find<QCheckBox>(sheet, "deleteQrm");
        EXPECT_TRUE(deleteQrm->isEnabled());
        // The dependent box follows each click while the sheet is still open, although the
        // settings themselves change only on closing.
        Click(Find<QCheckBox>(sheet, "autoDelete"));
        EXPECT_FALSE(deleteQrm->isEnabled());
        Click(Find<QCheckBox>(sheet, "autoDelete"));
        EXPECT_TRUE(deleteQrm->isEnabled());
    });
}

TEST_F(SettingsSheetTest, SpacingStepsApplyAtOnceWithinTheirRangeAndTypingDoesNothing) {
    // Both values start near an end of their range. Line spacing goes from 17 to 18 and the second
    // click leaves it there; character spacing is already at 0, so the step down does nothing.
    Settings().LineSpace = 17;
    Settings().CharSpace = 0;
    RunSheet([](SettingsSheet& sheet) {
        ui::NumberField* line = Find<ui::NumberField>(sheet, "lineSpace");
        ui::NumberField* chars = Find<ui::NumberField>(sheet, "charSpace");
        Click(line->Spinner()->UpButton());
        EXPECT_EQ(Settings().LineSpace, 18u);
        EXPECT_EQ(line->Box()->text(), "18");
        Click(line->Spinner()->UpButton());
        EXPECT_EQ(Settings().LineSpace, 18u);
        Click(chars->Spinner()->DownButton());
        EXPECT_EQ(Settings().CharSpace, 0u);
        // Two steps up from 0 give 2, in the setting and in the box, before the sheet closes.
        Click(chars->Spinner()->UpButton());
        Click(chars->Spinner()->UpButton());
        EXPECT_EQ(Settings().CharSpace, 2u);
        EXPECT_EQ(chars->Box()->text(), "2");
        // The typed numbers must be dropped even on closing: only the spinner changes the
        // spacings, unlike the automatic scroll box, which is read as text.
        Type(line->Box(), "1500");
        Type(chars->Box(), "9");
    });
    EXPECT_EQ(Settings().LineSpace, 18u);
    EXPECT_EQ(Settings().CharSpace, 2u);
}

TEST_F(SettingsSheetTest, EachSpinnerSitsOnItsBoxRightEdge) {
    RunSheet([](SettingsSheet& sheet) {
        ShowPage(sheet, kAdvanced);
        for (const char* name : {"lineSpace", "charSpace", "autoScroll"}) {
            SCOPED_TRACE(name);
            ui::NumberField* field = Find<ui::NumberField>(sheet, name);
            const QRect box = field->Box()->geometry();
            const QRect spinner = field->Spinner()->geometry();
            // QRect::right() is left + width - 1, so the spinner starts on the box's last pixel
            // column and overlaps it by one. A box at x 10 that is 40 wide ends at 49, and the
            // spinner begins at 49 too.
            EXPECT_EQ(spinner.left(), box.right());
            EXPECT_EQ(spinner.width(), 23);
            EXPECT_EQ(spinner.top(), box.top());
            EXPECT_EQ(spinner.height(), box.height());
        }
    });
}

TEST_F(SettingsSheetTest, AutomaticScrollIsReadFromTheBoxAndFallsBackTo60) {
    // Whole numbers from 1 to 1000 are kept; anything else becomes 60. The text must be a number
    // to its end, so "12x" gives 60 and not 12, as does an empty box.
    const std::vector<std::pair<QString, std::uint32_t>> typed = {
        {"0", 60},  {"5000", 60}, {"1001", 60}, {"-3", 60},   {"abc", 60},
        {"", 60},   {"1", 1},     {"1000", 1000}, {"75", 75}, {"12x", 60},
    };
    for (const auto& [text, stored] : typed) {
        SCOPED_TRACE(text.toStdString());
        // The start differs from every expected result, so a fallback to 60 cannot be mistaken for
        // the old value being kept.
        Settings().AutoScroll = 30;
        // The name is captured with an initialiser because C++17 does not let a lambda capture a
        // structured binding directly.
        RunSheet([&text = text](SettingsSheet& sheet) {
            ShowPage(sheet, kAdvanced);
            Type(Find<ui::NumberField>(sheet, "autoScroll")->Box(), text);
        });
        EXPECT_EQ(Settings().AutoScroll, stored);
    }
}

TEST_F(SettingsSheetTest, AutomaticScrollSpinnerStepsFrom5To200) {
    struct Step {
        std::uint32_t start;
        bool up;
        std::uint32_t shown;
    };
    // 500 is beyond the spinner's range: the spinner stands at its end and steps from there.
    for (const Step& step : {Step{199, true, 200}, Step{200, true, 200}, Step{6, false, 5},
                             Step{5, false, 5}, Step{500, false, 199}}) {
        SCOPED_TRACE(step.start);
        Settings().AutoScroll = step.start;
        RunSheet([&step](SettingsSheet& sheet) {
            ShowPage(sheet, kAdvanced);
            ui::NumberField* field = Find<ui::NumberField>(sheet, "autoScroll");
            Click(step.up ? field->Spinner()->UpButton() : field->Spinner()->DownButton());
            EXPECT_EQ(field->Box()->text(), QString::number(step.shown));
        });
        // The number left in the box by the spinner is also the one stored after closing.
        EXPECT_EQ(Settings().AutoScroll, step.shown);
    }
}

TEST_F(SettingsSheetTest, ListsAreReadBackAsTheSelectedIndex) {
    struct Choice {
        int page;
        const char* list;
        // Signed because the combo box counts that way; the setting is unsigned, hence the cast in
        // the comparison. For encode and fontSize it is the last entry, 5 of six and 14 of
        // fifteen, counted from 0.
        int index;
        Dword field;
    };
    for (const Choice& c : {Choice{kGeneral, "encode", 5, &ReaderSettings::Encode},
                            Choice{kGeneral, "fontSize", 14, &ReaderSettings::FontSize},
                            Choice{kZipFile, "zipEncode", 4, &ReaderSettings::UnzipEncode}}) {
        SCOPED_TRACE(c.list);
        // Fresh settings for each list, so a choice from an earlier pass cannot carry over.
        Settings() = ReaderSettings(documents_);
        RunSheet([&c](SettingsSheet& sheet) {
            ShowPage(sheet, c.page);
            Find<QComboBox>(sheet, c.list)->setCurrentIndex(c.index);
        });
        EXPECT_EQ(Settings().*c.field, static_cast<std::uint32_t>(c.index));
    }
}

TEST_F(SettingsSheetTest, AStoredIndexBeyondTheListSelectsNothingAndIsKept) {
    // The encoding list has six entries and the font size list fifteen, so 9 and 40 point past
    // their ends.
    Settings().Encode = 9;
    Settings().FontSize = 40;
    Settings().UnzipEncode = 7;
    RunSheet([](SettingsSheet& sheet) {
        ShowPage(sheet, kZipFile);
        EXPECT_EQ(Find<QComboBox>(sheet, "encode")->currentIndex(), -1);
        EXPECT_EQ(Find<QComboBox>(sheet, "zipEncode")->currentIndex(), -1);
    });
    // The -1 of an empty selection must not be written back: in an unsigned 32-bit field it would
    // turn into 4294967295 and the stored number would be lost.
    EXPECT_EQ(Settings().Encode, 9u);
    EXPECT_EQ(Settings().FontSize, 40u);
    EXPECT_EQ(Settings().UnzipEncode, 7u);
}

TEST_F(SettingsSheetTest, OrientationIsTheCheckedRadioButton) {
    // The order is that of the stored value, so names[display] is the button for that value.
    const char* names[] = {"portrait", "vertical", "landscape"};
    for (std::uint32_t display = 0; display < 3; ++display) {
        SCOPED_TRACE(display);
        // Starts from another orientation, so that the click has something to change: 0 starts
        // from 1, 1 from 2 and 2 from 0.
        Settings().Display = (display + 1) % 3;
        RunSheet([&](SettingsSheet& sheet) {
            QRadioButton* button = Find<QRadioButton>(sheet, names[display]);
            EXPECT_FALSE(button->icon().isNull());
            Click(button);
        });
        EXPECT_EQ(Settings().Display, display);
    }
    // A value the layout does not know is drawn as portrait and shown as such.
    Settings().Display = 7;
    RunSheet([](SettingsSheet& sheet) {
        EXPECT_TRUE(Find<QRadioButton>(sheet, "portrait")->isChecked());
    });
    // Unlike the lists, an unknown value is not kept: portrait is the checked button, so 0 is what
    // is read back.
    EXPECT_EQ(Settings().Display, 0u);
}

TEST_F(SettingsSheetTest, FontTypeListsTheSystemFamiliesAndKeepsTheFamilyInUse) {
    const QStringList families = QFontDatabase::families();
    // The cases index families[1], and the entry to choose is either 0 or 1, so at least two
    // families are needed.
    ASSERT_GT(families.size(), 1);
    struct Stored {
        const char* what;
        QString name;
        QString selected;
        int choose;  // the entry the user then picks; -1 for none
        QString kept;
    };
    const QString missing = "No Such Family Anywhere";
    // Picks an entry other than the one shown for the missing family. Choosing the entry already
    // selected would be no change, and the missing name would be kept. If the drawn family is at
    // 0, this gives 1, otherwise 0.
    const int other = families.indexOf(ui::DrawnFamily(missing)) == 0 ? 1 : 0;
    const std::vector<Stored> cases = {
        {"a listed family in another case", families[1].toUpper(), families[1], -1, families[1]},
        {"a family this system lacks: shown as the one drawn in its place, and kept",
         missing, ui::DrawnFamily(missing), -1, missing},
        {"a family this system lacks, replaced by the user's choice", missing,
         ui::DrawnFamily(missing), other, families[other]},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected entry must exist in the list, or the comparison of the current text below
        // could never hold.
        ASSERT_TRUE(families.contains(c.selected));
        Settings().FontName = c.name.toStdString();
        RunSheet([&](SettingsSheet& sheet) {
            QComboBox* list = Find<QComboBox>(sheet, "fontType");
            QStringList listed;
            for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
            EXPECT_EQ(listed, families);
            EXPECT_EQ(list->currentText(), c.selected);
            // Setting the index plays the user's choice. In the other cases the selection is left
            // as the sheet made it.
            if (c.choose >= 0) list->setCurrentIndex(c.choose);
        });
        EXPECT_EQ(Settings().FontName, c.kept.toStdString());
    }
}

// The wanted name wins even when the drawn one is listed: "zeta serif" gives 2 in spite of its
// letter case, not 1. Failing that the drawn family is taken, as for "Tahoma", then entry 0. An
// empty list gives -1, which is no selection in a combo box.
TEST(PickFontFamily, ExactThenDrawnThenFirst) {
    const QStringList families = {"Alpha Sans", "DejaVu Sans", "Zeta Serif"};
    EXPECT_EQ(ui::PickFontFamily(families, "zeta serif", "DejaVu Sans"), 2);
    EXPECT_EQ(ui::PickFontFamily(families, "Tahoma", "DejaVu Sans"), 1);
    EXPECT_EQ(ui::PickFontFamily(families, "Gone", "Not Listed Either"), 0);
    EXPECT_EQ(ui::PickFontFamily(families, "Gone", ""), 0);
    EXPECT_EQ(ui::PickFontFamily({}, "Tahoma", "DejaVu Sans"), -1);
}

TEST_F(SettingsSheetTest, ColourSwatchesTakeTheChosenColourAtOnce) {
    struct Swatch {
        int page;
        const char* name;
        Dword field;
    };
    const std::vector<Swatch> swatches = {
        {kGeneral, "fontColor", &ReaderSettings::FontCRef},
        {kGeneral, "background", &ReaderSettings::BGCRef},
        {kAdvanced, "hyperLinkColor", &ReaderSettings::HyperCRef},
        {kAdvanced, "nameTagColor", &ReaderSettings::NameCRef},
        {kAdvanced, "hilightColor", &ReaderSettings::HilightCRef},
    };
    for (const Swatch& w : swatches) {
        SCOPED_TRACE(w.name);
        Settings() = ReaderSettings(documents_);
        // Taken after the reset, as each swatch has its own default colour.
        const std::uint32_t before = Settings().*w.field;
        // The first answer changes the colour and then cancels, so the swatch has to look at the
        // dialog's result and not just at its colour. It also checks that the chooser opens on the
        // colour in use.
        ThenColor([&](QColorDialog& chooser) {
            EXPECT_EQ(ui::ToColorRef(chooser.currentColor()), before);
            chooser.setCurrentColor(QColor(0x12, 0x34, 0x56));
            return int(QDialog::Rejected);
        });
        ThenColor([](QColorDialog& chooser) {
            chooser.setCurrentColor(QColor(0x12, 0x34, 0x56));
            return int(QDialog::Accepted);
        });
        RunSheet([&](SettingsSheet& sheet) {
            ShowPage(sheet, w.page);
            ui::ColorSwatch* swatch = Find<ui::ColorSwatch>(sheet, w.name);
            Click(swatch);
            EXPECT_EQ(Settings().*w.field, before) << "cancelled";
            Click(swatch);
            // Stored with red in the lowest byte, so 12, 34, 56 becomes 0x563412. It is checked
            // while the sheet is still open.
            EXPECT_EQ(Settings().*w.field, 0x563412u);
            // The swatch is rendered to an image: its middle must show the new colour, and its
            // corner the black frame.
            EXPECT_EQ(swatch->grab().toImage().pixelColor(swatch->width() / 2,
                                                           swatch->height() / 2),
                      QColor(0x12, 0x34, 0x56));
            EXPECT_EQ(swatch->grab().toImage().pixelColor(0, 0), QColor(Qt::black));
        });
    }
}

TEST_F(SettingsSheetTest, TheUnzipFolderIsTheFolderChosenInTheBrowser) {
    namespace fs = std::filesystem;
    const std::string root = dir_.File("disk");
    fs::create_directories(root + "/Books/Tmp");
    const std::string before = Settings().UnzipPath;
    // Walks from the root to Books and clicks Tmp. Books is opened first, because an item under a
    // closed parent has no rectangle to click in. Each level holds a single folder, so index 0 is
    // enough. The result handed in decides whether the same click is confirmed or cancelled.
    auto clickTmp = [&](ui::FolderBrowserDialog& browser, int result) {
        browser.SetRootFolder(root);
        QTreeWidget* tree = browser.Tree();
        QTreeWidgetItem* books = tree->topLevelItem(0)->child(0);
        books->setExpanded(true);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(books->child(0)).center());
        return result;
    };
    // The three answers are used in this order by the three clicks on the browse button: a folder
    // clicked but cancelled, OK with nothing clicked, and a folder clicked and confirmed.
    ThenFolder([&](ui::FolderBrowserDialog& b) { return clickTmp(b, QDialog::Rejected); });
    ThenFolder([](ui::FolderBrowserDialog& b) {
        b.SetRootFolder("/");
        return int(QDialog::Accepted);  // OK before any folder was clicked
    });
    ThenFolder([&](ui::FolderBrowserDialog& b) { return clickTmp(b, QDialog::Accepted); });
    auto change = RunSheet([&](SettingsSheet& sheet) {
        ShowPage(sheet, kZipFile);
        QPushButton* browse = Find<QPushButton>(sheet, "browse");
        QLabel* label = Find<QLabel>(sheet, "unzipFolder");
        EXPECT_EQ(browse->text(), "...");
        Click(browse);
        EXPECT_EQ(Settings().UnzipPath, before) << "cancelled";
        Click(browse);
        EXPECT_EQ(Settings().UnzipPath, before) << "nothing chosen";
        Click(browse);
        // The path is stored with a slash at its end, which the chosen folder itself does not
        // have. The label shows the same text at once.
        EXPECT_EQ(Settings().UnzipPath, root + "/Books/Tmp/");
        EXPECT_EQ(label->text().toStdString(), root + "/Books/Tmp/");
    });
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->save);
    // The folder is already in the live settings before closing; this checks that it reached the
    // registry as well.
    EXPECT_EQ(StoredSettings().UnzipPath, root + "/Books/Tmp/");
}

}  // namespace
