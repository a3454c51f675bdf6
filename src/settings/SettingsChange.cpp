#include "settings/SettingsChange.h"

#include <array>
#include <span>

#include "platform/AsciiCase.h"
#include "resources/StringTable.h"

namespace settings {
namespace {

using Dword = std::uint32_t ReaderSettings::*;

// The settings the pages are laid out with (FontName is compared apart, as a string).
constexpr std::array<Dword, 19> kLayoutFields = {
    &ReaderSettings::SmartCR,   &ReaderSettings::HilightCRef, &ReaderSettings::HyperCRef,
    &ReaderSettings::NameCRef,  &ReaderSettings::FontCRef,    &ReaderSettings::LineSpace,
    &ReaderSettings::CharSpace, &ReaderSettings::Encode,      &ReaderSettings::FontSize,
    &ReaderSettings::Justify,   &ReaderSettings::Display,     &ReaderSettings::UseFontColor,
    &ReaderSettings::RubyText,
    &ReaderSettings::LineBreakRules, &ReaderSettings::Hyphenate,
    &ReaderSettings::PageMargin, &ReaderSettings::LineLength, &ReaderSettings::TwoPages,
    &ReaderSettings::TextBookPage,
};

// The other settings the sheet edits (UnzipPath is compared apart, as a string).
constexpr std::array<Dword, 10> kStoredOnlyFields = {
    &ReaderSettings::BGCRef,      &ReaderSettings::FullScreen, &ReaderSettings::ShowTitle,
    &ReaderSettings::LastPage,    &ReaderSettings::UseHTML,    &ReaderSettings::AutoScroll,
    &ReaderSettings::UnzipEncode, &ReaderSettings::AutoDel,    &ReaderSettings::DelQRM,
    &ReaderSettings::ActionKey,
};

template <std::size_t N>
bool AnyChanged(const std::array<Dword, N>& fields, const ReaderSettings& a,
                const ReaderSettings& b) {
    for (Dword field : fields) {
        if (a.*field != b.*field) return true;
    }
    return false;
}

// Layout never changes the text, so orientation, smart line feed and fonts only lay it out
// again; what the text itself holds comes from the file.
bool NeedsReload(const ReaderSettings& a, const ReaderSettings& b, const OpenBookState& book) {
    if (!book.loaded) return false;
    // Ruby readings are in the text a markup chapter was converted to.
    if (a.RubyText != b.RubyText) return true;
    // The text in memory is the old decoding; a packaged book's chapters keep their own.
    return a.Encode != b.Encode && !book.packaged;
}

std::string CaptionFor(const ReaderSettings& settings, const OpenBookState& book) {
    if (settings.ShowTitle && book.loaded) return book.title;
    return std::string(resources::LoadString(resources::kStrAppName));
}

// The four switches of the File Association page, in the order they are applied.
struct AssociationSwitch {
    bool SettingsChange::*changed;
    bool FileAssociations::*flag;
    void (FileAssociations::*apply)(platform::Registry&) const;
    std::span<const std::string_view> mimeTypes;
};

const std::array<AssociationSwitch, 4> kSwitches = {{
    {&SettingsChange::applyTxt, &FileAssociations::txtOwned, &FileAssociations::ApplyTxt,
     kTxtMimeTypes},
    {&SettingsChange::applyPalm, &FileAssociations::palmOwned, &FileAssociations::ApplyPalm,
     kPalmMimeTypes},
    {&SettingsChange::applyHtml, &FileAssociations::htmlOwned, &FileAssociations::ApplyHtml,
     kHtmlMimeTypes},
    {&SettingsChange::applyEpub, &FileAssociations::epubOwned, &FileAssociations::ApplyEpub,
     kEpubMimeTypes},
}};

}  // namespace

SettingsChange CompareSettings(const SettingsSnapshot& before, const SettingsSnapshot& after,
                               const OpenBookState& book) {
    const ReaderSettings& a = before.settings;
    const ReaderSettings& b = after.settings;
    SettingsChange change;
    change.applyTxt = before.associations.txtOwned != after.associations.txtOwned;
    change.applyPalm = before.associations.palmOwned != after.associations.palmOwned;
    change.applyHtml = before.associations.htmlOwned != after.associations.htmlOwned;
    change.applyEpub = before.associations.epubOwned != after.associations.epubOwned;
    // Font families match without regard to case; folders here do not.
    change.relayout = AnyChanged(kLayoutFields, a, b) ||
                      !platform::EqualsIgnoringAsciiCase(a.FontName, b.FontName);
    change.save = change.relayout || AnyChanged(kStoredOnlyFields, a, b) ||
                  a.UnzipPath != b.UnzipPath || a.InterfaceLanguage != b.InterfaceLanguage ||
                  a.SpeechVoices != b.SpeechVoices || a.SpeechRates != b.SpeechRates;
    if (a.ShowTitle != b.ShowTitle) change.title = CaptionFor(b, book);
    change.reload = change.relayout && NeedsReload(a, b, book);
    return change;
}

void KeepSheetChoicesForNewBooks(const ReaderSettings& before, ReaderSettings& after) {
    using Field = std::uint32_t ReaderSettings::*;
    constexpr std::array<std::pair<Field, Field>, 3> kChoices = {{
        {&ReaderSettings::Encode, &ReaderSettings::NewBookEncode},
        {&ReaderSettings::Justify, &ReaderSettings::NewBookJustify},
        {&ReaderSettings::Display, &ReaderSettings::NewBookDisplay},
    }};
    for (const auto& [inForce, forNewBooks] : kChoices)
        if (after.*inForce != before.*inForce) after.*forNewBooks = after.*inForce;
}

void ApplyStoredChanges(const SettingsChange& change, const ReaderSettings& settings,
                        const FileAssociations& associations, platform::Registry& registry,
                        DesktopDefaults* desktop) {
    for (const AssociationSwitch& each : kSwitches) {
        if (!(change.*each.changed)) continue;
        (associations.*each.apply)(registry);
        if (desktop) desktop->Apply(each.mimeTypes, associations.*each.flag);
    }
    if (change.save) settings.SaveAll(registry);
}

}  // namespace settings
