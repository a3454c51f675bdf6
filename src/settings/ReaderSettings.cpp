#include "settings/ReaderSettings.h"

#include <array>
#include <string_view>

#include "settings/InterfaceLanguage.h"

namespace settings {
namespace {

using platform::RegRoot;
using platform::RegType;
using platform::RegValue;
using Dword = std::uint32_t ReaderSettings::*;

// Joins a value name to the field it fills. A new setting needs a row in both tables and a larger
// array size; a size above the number of rows would leave entries with a null member pointer,
// which the loops would then use.
struct DwordField {
    std::string_view name;
    Dword field;
};

// The order in which the values are read; it matters only to whoever watches the store.
constexpr std::array<DwordField, 31> kLoadOrder = {{
    {"FullScreen", &ReaderSettings::FullScreen},   {"FontSize", &ReaderSettings::FontSize},
    {"Encode", &ReaderSettings::Encode},           {"Justify", &ReaderSettings::Justify},
    {"LastPage", &ReaderSettings::LastPage},       {"UseHTML", &ReaderSettings::UseHTML},
    {"ShowTitle", &ReaderSettings::ShowTitle},     {"Display", &ReaderSettings::Display},
    {"CharSpace", &ReaderSettings::CharSpace},     {"LineSpace", &ReaderSettings::LineSpace},
    {"FontCRef", &ReaderSettings::FontCRef},       {"BGCRef", &ReaderSettings::BGCRef},
    {"HilightCRef", &ReaderSettings::HilightCRef}, {"HyperCRef", &ReaderSettings::HyperCRef},
    {"AutoScroll", &ReaderSettings::AutoScroll},   {"AutoDel", &ReaderSettings::AutoDel},
    {"UnzipEncode", &ReaderSettings::UnzipEncode}, {"NameCRef", &ReaderSettings::NameCRef},
    {"UseClick", &ReaderSettings::UseClick},       {"DelQRM", &ReaderSettings::DelQRM},
    {"ActionKey", &ReaderSettings::ActionKey},     {"UseFontColor", &ReaderSettings::UseFontColor},
    {"SmartCR", &ReaderSettings::SmartCR},         {"IsZip", &ReaderSettings::IsZip},
    {"RubyText", &ReaderSettings::RubyText},
    {"LineBreakRules", &ReaderSettings::LineBreakRules},
    {"Hyphenate", &ReaderSettings::Hyphenate},
    {"PageMargin", &ReaderSettings::PageMargin},   {"LineLength", &ReaderSettings::LineLength},
    {"TwoPages", &ReaderSettings::TwoPages},       {"TextBookPage", &ReaderSettings::TextBookPage},
}};

// What SaveAll writes: every DWORD but IsZip, which belongs with LastFile; for Encode,
// Justify and Display, what a book opened for the first time takes.
constexpr std::array<DwordField, 30> kSaveAllOrder = {{
    {"FullScreen", &ReaderSettings::FullScreen},   {"FontSize", &ReaderSettings::FontSize},
    {"Encode", &ReaderSettings::NewBookEncode},    {"Justify", &ReaderSettings::NewBookJustify},
    {"LastPage", &ReaderSettings::LastPage},       {"UseHTML", &ReaderSettings::UseHTML},
    {"ShowTitle", &ReaderSettings::ShowTitle},     {"CharSpace", &ReaderSettings::CharSpace},
    {"LineSpace", &ReaderSettings::LineSpace},     {"FontCRef", &ReaderSettings::FontCRef},
    {"BGCRef", &ReaderSettings::BGCRef},           {"HilightCRef", &ReaderSettings::HilightCRef},
    {"AutoScroll", &ReaderSettings::AutoScroll},   {"AutoDel", &ReaderSettings::AutoDel},
    {"UnzipEncode", &ReaderSettings::UnzipEncode}, {"Display", &ReaderSettings::NewBookDisplay},
    {"HyperCRef", &ReaderSettings::HyperCRef},     {"NameCRef", &ReaderSettings::NameCRef},
    {"UseClick", &ReaderSettings::UseClick},       {"DelQRM", &ReaderSettings::DelQRM},
    {"ActionKey", &ReaderSettings::ActionKey},     {"UseFontColor", &ReaderSettings::UseFontColor},
    {"SmartCR", &ReaderSettings::SmartCR},         {"RubyText", &ReaderSettings::RubyText},
    {"LineBreakRules", &ReaderSettings::LineBreakRules},
    {"Hyphenate", &ReaderSettings::Hyphenate},
    {"PageMargin", &ReaderSettings::PageMargin},   {"LineLength", &ReaderSettings::LineLength},
    {"TwoPages", &ReaderSettings::TwoPages},       {"TextBookPage", &ReaderSettings::TextBookPage},
}};

// The settings key, opened (and created when missing) for the life of one operation; the
// changes are flushed when it closes. When the key cannot be had every read and write on
// it fails quietly.
class SettingsKey {
public:
    explicit SettingsKey(platform::Registry& registry) : registry_(registry) {
        existed_ = registry.KeyExists(RegRoot::CurrentUser, kSettingsKey);
        open_ = existed_ || registry.CreateKey(RegRoot::CurrentUser, kSettingsKey);
        written_ = open_ && !existed_;
    }
    ~SettingsKey() {
        if (open_ && written_) registry_.Flush();
    }

    // A value of more than 4 bytes does not fit the buffer and fails; a shorter one of any
    // type is taken as its raw bytes.
    bool ReadDword(std::string_view name, std::uint32_t& out) {
        RegValue value;
        // On failure `out` is left alone, which is how Load lets a field keep its current value.
        if (!Query(name, value) || value.bytes.size() > 4) return false;
        out = value.AsDword();
        return true;
    }

    // Only string values read as text; a string longer than the limit counts as absent.
    bool ReadString(std::string_view name, std::string& out) {
        RegValue value;
        if (!Query(name, value) || value.type != RegType::String) return false;
        // Two bytes are counted per character, and one unit above the limit passes: 4096 units, or
        // 8192 bytes, are read, while 8194 bytes are refused.
        if (value.bytes.size() / 2 > kMaxStringChars + 1) return false;
        out = value.AsString();
        return true;
    }

    // The key was there before this run's reader made it.
    bool Existed() const { return existed_; }

    void WriteDword(std::string_view name, std::uint32_t v) { Write(name, RegValue::Dword(v)); }
    void WriteString(std::string_view name, const std::string& v) {
        Write(name, RegValue::String(v));
    }

private:
    bool Query(std::string_view name, RegValue& value) {
        // The test of open_ comes first, so the registry is not asked about a key that could not
        // be opened.
        return open_ && registry_.QueryValue(RegRoot::CurrentUser, kSettingsKey, name, value);
    }
    void Write(std::string_view name, const RegValue& value) {
        // A write to a key that is not open is dropped and leaves written_ false, so the
        // destructor does not flush either.
        if (!open_) return;
        registry_.SetValue(RegRoot::CurrentUser, kSettingsKey, name, value);
        written_ = true;
    }

    platform::Registry& registry_;
    bool existed_ = false;
    bool open_ = false;
    bool written_ = false;  // something to flush: a value, or the key itself
};

}  // namespace

ReaderSettings::ReaderSettings(const std::string& documentsDir)
    : UnzipPath(documentsDir + "/VantorelTmp/") {}

// Built on the first call with no documents folder, so UnzipPath begins as "/VantorelTmp/" until
// Load or a caller changes it.
ReaderSettings& ReaderSettings::Instance() {
    static ReaderSettings instance;
    return instance;
}

void ReaderSettings::Load(platform::Registry& registry) {
    SettingsKey key(registry);
    FirstStart = !key.Existed();
    for (const DwordField& f : kLoadOrder) {
        if (!key.ReadDword(f.name, this->*f.field) && f.field == &ReaderSettings::Encode)
            Encode = 1;
    }
    TakeAsNewBookDefaults();
    key.ReadString("FontName", FontName);
    std::string text;
    if (key.ReadString("LastFile", text))
        LastFile = text.find('.') != std::string::npos ? text : std::string();
    // An empty or relative folder would be taken from wherever the reader was started
    // ("/" or the working folder), so the default stays.
    if (key.ReadString("UnzipPath", text) && text.starts_with('/')) UnzipPath = text;
    if (UnzipPath.empty() || UnzipPath.back() != '/') UnzipPath.push_back('/');
    key.ReadString("LastFolder", LastFolder);
    if (key.ReadString("InterfaceLanguage", text)) InterfaceLanguage = KnownInterfaceLanguage(text);
    key.ReadString("SpeechVoices", SpeechVoices);
    key.ReadString("SpeechRates", SpeechRates);
}

void ReaderSettings::TakeAsNewBookDefaults() {
    NewBookEncode = Encode;
    NewBookJustify = Justify;
    NewBookDisplay = Display;
}

void ReaderSettings::StartNewBook() {
    Encode = NewBookEncode;
    Justify = NewBookJustify;
    Display = NewBookDisplay;
}

void ReaderSettings::SaveAll(platform::Registry& registry) const {
    SettingsKey key(registry);
    for (const DwordField& f : kSaveAllOrder) key.WriteDword(f.name, this->*f.field);
    key.WriteString("FontName", FontName);
    key.WriteString("UnzipPath", UnzipPath);
    key.WriteString("InterfaceLanguage", InterfaceLanguage);
    key.WriteString("SpeechVoices", SpeechVoices);
    key.WriteString("SpeechRates", SpeechRates);
}

void ReaderSettings::SaveLastFile(platform::Registry& registry) const {
    SettingsKey key(registry);
    // IsZip describes this file, so the two are written together under one flush; saving one alone
    // could pair a new path with the old flag.
    key.WriteString("LastFile", LastFile);
    key.WriteDword("IsZip", IsZip);
}

void ReaderSettings::SaveLastFolder(platform::Registry& registry) const {
    SettingsKey key(registry);
    // SaveAll writes UseClick too; here it goes out with the folder, without the other settings
    // being stored.
    key.WriteDword("UseClick", UseClick);
    key.WriteString("LastFolder", LastFolder);
}

}  // namespace settings
