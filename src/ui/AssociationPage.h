#pragma once
// The File Association page: whether .prc/.pdb, .txt and .htm/.html books open with the
// reader. The choices are read back into the association flags when the sheet closes; the
// registry is switched afterwards for each flag that changed.

#include <array>

#include "settings/FileAssociations.h"
#include "ui/SettingsPage.h"

class QCheckBox;

namespace ui {

class AssociationPage : public SettingsPage {
    Q_OBJECT
public:
    // `associations` is borrowed for the page's life.
    AssociationPage(settings::FileAssociations& associations, QWidget* parent);

protected:
    void Fill() override;
    void ReadBack() override;

private:
    struct Option {
        QCheckBox* box;
        bool settings::FileAssociations::*flag;
    };

    settings::FileAssociations& associations_;
    std::array<Option, 4> options_{};
};

}  // namespace ui
