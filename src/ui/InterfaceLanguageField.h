#pragma once
// The "Interface language" choice of the settings sheet: the system's, then each language
// by its own name. A change takes effect at the next start, which the line below it says.

#include <QWidget>
#include <string>

class QComboBox;

namespace ui {

class InterfaceLanguageField : public QWidget {
    Q_OBJECT
public:
    explicit InterfaceLanguageField(QWidget* parent);

    // `setting` is ReaderSettings::InterfaceLanguage; an unknown one shows as the system's.
    void Show(const std::string& setting);
    std::string Chosen() const;
    QComboBox* list() const { return list_; }

private:
    QComboBox* list_ = nullptr;
};

}  // namespace ui
