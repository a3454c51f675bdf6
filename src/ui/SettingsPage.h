#pragma once
// One page of the settings sheet. Its controls are filled from the settings the first time
// the page becomes active; a page that was never shown writes nothing back, so its settings
// stay as they were whatever its empty controls hold.

#include <QWidget>
#include <cstdint>
#include <string_view>

#include "resources/Text.h"

class QAbstractButton;
class QComboBox;
class QLabel;

namespace ui {

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void Activate();
    // Called once, when the sheet has closed.
    void ReadBackIfShown();
    bool shown() const { return shown_; }

protected:
    virtual void Fill() = 0;
    virtual void ReadBack() = 0;

    QLabel* Label(const resources::Text& text);
    // A label that names `control` for assistive technology and is its buddy.
    QLabel* Label(const resources::Text& text, QWidget* control);
    // The items of string-table list `stringId`, with item `index` selected (none when the
    // index is out of the list).
    static void FillList(QComboBox& list, int stringId, std::uint32_t index);
    // The selected index; `value` is kept when nothing is selected.
    static void ReadIndex(const QComboBox& list, std::uint32_t& value);
    static void ReadCheck(const QAbstractButton& box, std::uint32_t& value);

private:
    bool shown_ = false;
};

}  // namespace ui
