#include "ui/AdvancedPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <string_view>

#include "platform/Services.h"
#include "settings/DictionaryPrograms.h"
#include "settings/StartupRules.h"

#include "resources/DialogTexts.h"
#include "ui/ColorSwatch.h"
#include "ui/DictionaryField.h"
#include "ui/NumberField.h"
#include "ui/UiText.h"

namespace ui {
namespace {

using namespace resources;
using Settings = settings::ReaderSettings;

// A control of the page: its object name, its label and the setting it carries.
struct ControlSpec {
    const char* name;
    resources::Text text;
    std::uint32_t Settings::*field;
};

constexpr std::array<ControlSpec, 11> kChecks = {{
    {"noLineFeed", kTextNoLineFeed, &Settings::Justify},
    {"useHtml", kTextUseHtml, &Settings::UseHTML},
    {"showTitle", kTextShowTitle, &Settings::ShowTitle},
    {"useQrm", kTextUseQrm, &Settings::LastPage},
    {"actionKey", kTextActionKey, &Settings::ActionKey},
    {"fullScreen", kTextFullScreen, &Settings::FullScreen},
    {"useFontColor", kTextUseFontColor, &Settings::UseFontColor},
    {"smartLineFeed", kTextSmartLineFeed, &Settings::SmartCR},
    {"rubyText", kTextRubyText, &Settings::RubyText},
    {"lineBreakRules", kTextLineBreakRules, &Settings::LineBreakRules},
    {"hyphenate", kTextHyphenate, &Settings::Hyphenate},
}};

constexpr std::array<ControlSpec, 3> kColors = {{
    {"hyperLinkColor", kTextHyperLinkColor, &Settings::HyperCRef},
    {"nameTagColor", kTextNameTagColor, &Settings::NameCRef},
    {"hilightColor", kTextHilightColor, &Settings::HilightCRef},
}};

// These bounds go to the number field; AutoScrollFromText accepts a wider range, so the text "500"
// still reads as 500.
constexpr int kAutoScrollStepMin = 5;
constexpr int kAutoScrollStepMax = 200;
constexpr std::uint32_t kAutoScrollMax = 1000;
constexpr std::uint32_t kAutoScrollFallback = 60;

}  // namespace

std::uint32_t AutoScrollFromText(const QString& text) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok, 10);
    // Out-of-range numbers are replaced, not clamped: "1001", "0" and "abc" all give 60, while "
    // 250 " gives 250. An empty or overflowing text clears `ok`.
    if (!ok || value <= 0 || value > static_cast<long long>(kAutoScrollMax))
        return kAutoScrollFallback;
    return static_cast<std::uint32_t>(value);
}

AdvancedPage::AdvancedPage(settings::ReaderSettings& settings, QWidget* parent)
    : SettingsPage(parent), settings_(settings) {
    setObjectName("advancedPage");
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (std::size_t i = 0; i < kChecks.size(); ++i) {
        auto* box = new QCheckBox(UiText(kChecks[i].text), this);
        box->setObjectName(kChecks[i].name);
        checks_[i] = {box, kChecks[i].field};
        grid->addWidget(box, row++, 0, 1, 2);
    }
    autoScroll_ = new NumberField(kAutoScrollStepMin, kAutoScrollStepMax, this);
    autoScroll_->setObjectName("autoScroll");
    grid->addWidget(Label(kTextAutoScroll, autoScroll_), row, 0);
    grid->addWidget(autoScroll_, row++, 1);
    for (const ControlSpec& color : kColors) {
        auto* swatch = new ColorSwatch(settings_.*color.field, this);
        swatch->setObjectName(color.name);
        grid->addWidget(Label(color.text, swatch), row, 0);
        grid->addWidget(swatch, row++, 1);
    }
    dictionary_ = new DictionaryField(this);
    grid->addWidget(Label(kTextDictionary, dictionary_), row, 0);
    grid->addWidget(dictionary_, row++, 1, 1, 2);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
}

void AdvancedPage::Fill() {
    for (const CheckOption& option : checks_) option.box->setChecked(settings_.*option.field != 0);
    autoScroll_->Show(settings_.AutoScroll);
    // getenv returns null when PATH is not set; the search then gets an empty text.
    const char* searchPath = std::getenv("PATH");
    dictionary_->Show(settings::DictionaryInfo::Instance().dictionaryExePath,
                      settings::InstalledDictionaryPrograms(searchPath ? searchPath : ""));
}

void AdvancedPage::ReadBack() {
    for (const CheckOption& option : checks_) ReadCheck(*option.box, settings_.*option.field);
    settings_.AutoScroll = AutoScrollFromText(autoScroll_->Box()->text());
    const std::string program = dictionary_->Program();
    // An unchanged program is not saved again.
    if (program == settings::DictionaryInfo::Instance().dictionaryExePath) return;
    // Without a registry the choice lives only in the shared DictionaryInfo, where an empty
    // program means that no dictionary is available.
    if (platform::Registry* registry = platform::CurrentServices().registry)
        settings::SaveDictionaryProgram(*registry, program);
    else
        settings::DictionaryInfo::Instance() = {program, !program.empty()};
}

}  // namespace ui
