#pragma once
// The interface's translations, installed into the application for as long as the object
// lives: the reader's own texts and Qt's (the file dialog, message-box buttons).

#include <QTranslator>
#include <string_view>

namespace platform::qt {

class InterfaceTranslation {
public:
    // `language` is a code of settings::kInterfaceLanguages; English installs nothing.
    explicit InterfaceTranslation(std::string_view language);
    ~InterfaceTranslation();
    InterfaceTranslation(const InterfaceTranslation&) = delete;
    InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

    // Whether the reader's own translation was found (always true for English).
    bool loaded() const { return loaded_; }

private:
    QTranslator reader_;
    QTranslator qt_;
    bool loaded_ = true;
};

// The folder of the reader's compiled translations, in its resources.
inline constexpr char kTranslationsFolder[] = ":/i18n";

}  // namespace platform::qt
