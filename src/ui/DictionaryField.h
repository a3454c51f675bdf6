#pragma once
// The settings sheet's field for the dictionary program Look up starts: a path to type, the
// programs found installed offered in its list, and a button to browse for another.

#include <QWidget>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace ui {

class DictionaryField : public QWidget {
    Q_OBJECT
public:
    explicit DictionaryField(QWidget* parent);

    // `current` in the field, the `installed` programs offered below it.
    void Show(const std::string& current, const std::vector<std::string>& installed);
    // The path in the field, blanks at either end left out.
    std::string Program() const;

    QComboBox* Box() const { return box_; }
    QPushButton* BrowseButton() const { return browse_; }

private:
    void Browse();

    QComboBox* box_;
    QPushButton* browse_;
};

}  // namespace ui
