/*
 * Shows a check box for each flag in the kOptions table and copies its state to and from the
 * borrowed FileAssociations. The constructor pairs each box with its pointer to member in
 * options_; Fill and ReadBack then walk those pairs, so neither names a flag of its own.
 */
#include "ui/AssociationPage.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <string_view>

#include "resources/DialogTexts.h"
#include "ui/UiText.h"

namespace ui {
namespace {

using settings::FileAssociations;

struct OptionSpec {
    const char* name;
    std::string_view text;
    bool FileAssociations::*flag;
};

// The count here must equal the size of options_ in the class. The constructor indexes options_ by
// this table, so a longer table would write past its end, and a shorter one would leave null boxes
// for Fill to dereference.
constexpr std::array<OptionSpec, 4> kOptions = {{
    {"palmFiles", resources::kTextPalmFiles, &FileAssociations::palmOwned},
    {"txtFiles", resources::kTextTxtFiles, &FileAssociations::txtOwned},
    {"htmlFiles", resources::kTextHtmlFiles, &FileAssociations::htmlOwned},
    {"epubFiles", resources::kTextEpubFiles, &FileAssociations::epubOwned},
}};

}  // namespace

AssociationPage::AssociationPage(FileAssociations& associations, QWidget* parent)
    : SettingsPage(parent), associations_(associations) {
    setObjectName("associationPage");
    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        auto* box = new QCheckBox(UiText(kOptions[i].text), this);
        box->setObjectName(kOptions[i].name);
        options_[i] = {box, kOptions[i].flag};
        layout->addWidget(box);
    }
    layout->addStretch(1);
}

void AssociationPage::Fill() {
    for (const Option& option : options_) option.box->setChecked(associations_.*option.flag);
}

void AssociationPage::ReadBack() {
    for (const Option& option : options_) associations_.*option.flag = option.box->isChecked();
}

}  // namespace ui
