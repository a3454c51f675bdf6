/*
 * Loads two catalogues for a language code and installs each one that is found, independently of
 * the other. English returns before any loading, which leaves `loaded_` at its initial true.
 */
#include "platform/qt/InterfaceTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "settings/InterfaceLanguage.h"

namespace platform::qt {

InterfaceTranslation::InterfaceTranslation(std::string_view language) {
    if (language == settings::kEnglish) return;
    const QString code = QString::fromLatin1(language.data(), static_cast<qsizetype>(language.size()));
    loaded_ = reader_.load(QStringLiteral("quirel_") + code, QString::fromLatin1(kTranslationsFolder));
    if (loaded_) QCoreApplication::installTranslator(&reader_);
    // Without Qt's own catalogue its buttons stay English; the reader's texts still change.
    if (qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

InterfaceTranslation::~InterfaceTranslation() {
    // Removing a translator that was never installed does nothing, so English and failed loads
    // need no check here.
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&reader_);
}

}  // namespace platform::qt
