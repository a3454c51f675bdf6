#pragma once
// Dialog 147, Find: a text, with this run's history to pick from, and a direction. A small
// dialog over the page, not a full-screen one.

#include <QDialog>

#include "search/FindRequest.h"

class QComboBox;
class QRadioButton;

namespace ui {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // The combo box's edit field takes at most this many units.
    static constexpr int kMaxText = 259;

    FindDialog(QWidget* owner, const search::FindRequest& request);
    // Runs the dialog modally (through the program's modal seam); true when it ended with
    // Find, `request` then holding the text and direction confirmed.
    bool Run(search::FindRequest& request);

private:
    QComboBox* text_ = nullptr;
    QRadioButton* downwards_ = nullptr;
    QRadioButton* upwards_ = nullptr;
};

// Builds the dialog over `owner` and runs it.
bool RunFindDialog(QWidget* owner, search::FindRequest& request);

}  // namespace ui
