#include "ui/GeneralPage.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>

#include "resources/DialogTexts.h"
#include "resources/StringTable.h"
#include "ui/ColorSwatch.h"
#include "ui/FontFamilyChoice.h"
#include "ui/InterfaceLanguageField.h"
#include "ui/NumberField.h"
#include "ui/UiText.h"

namespace ui {
namespace {

using namespace resources;

constexpr int kSpaceMin = 0;
constexpr int kSpaceMax = 18;

constexpr std::array<const char*, 3> kOrientationIcons = {
    ":/icons/orientation-portrait.svg",
    ":/icons/orientation-vertical.svg",
    ":/icons/orientation-landscape.svg",
};
constexpr std::array<const char*, 3> kOrientationNames = {"portrait", "vertical", "landscape"};
constexpr std::array<const resources::Text*, 3> kOrientationTexts = {&kTextPortrait, &kTextVertical,
                                                                    &kTextLandscape};

QComboBox* MakeList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // Sizes the list by the 16 characters below and not by its longest entry, so a long font name
    // cannot widen the page.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(16);
    return list;
}

// A spacing step is a setting at once: the page is laid out again when the sheet closes.
NumberField* MakeSpaceField(const char* name, std::uint32_t& setting, QWidget* parent) {
    auto* field = new NumberField(kSpaceMin, kSpaceMax, parent);
    field->setObjectName(name);
    // The lambda holds a reference to the setting, so the settings must outlive the field.
    QObject::connect(field, &NumberField::stepped, parent,
                     [&setting](int position) { setting = static_cast<std::uint32_t>(position); });
    return field;
}

}  // namespace

GeneralPage::GeneralPage(settings::ReaderSettings& settings, QWidget* parent)
    : SettingsPage(parent), settings_(settings) {
    setObjectName("generalPage");
    encode_ = MakeList("encode", this);
    fontSize_ = MakeList("fontSize", this);
    fontType_ = MakeList("fontType", this);
    lineSpace_ = MakeSpaceField("lineSpace", settings_.LineSpace, this);
    charSpace_ = MakeSpaceField("charSpace", settings_.CharSpace, this);
    fontColor_ = new ColorSwatch(settings_.FontCRef, this);
    fontColor_->setObjectName("fontColor");
    background_ = new ColorSwatch(settings_.BGCRef, this);
    background_->setObjectName("background");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label(kTextEncode, encode_), 0, 0);
    grid->addWidget(encode_, 0, 1, 1, 3);
    grid->addWidget(Label(kTextFontSize, fontSize_), 1, 0);
    grid->addWidget(fontSize_, 1, 1, 1, 3);
    grid->addWidget(Label(kTextFontType, fontType_), 2, 0);
    grid->addWidget(fontType_, 2, 1, 1, 3);
    grid->addWidget(Label(kTextLineSpace, lineSpace_), 3, 0);
    grid->addWidget(lineSpace_, 3, 1);
    grid->addWidget(Label(kTextCharSpace, charSpace_), 3, 2);
    grid->addWidget(charSpace_, 3, 3);
    grid->addWidget(Label(kTextFontColor, fontColor_), 4, 0);
    grid->addWidget(fontColor_, 4, 1);
    grid->addWidget(Label(kTextBackground, background_), 4, 2);
    grid->addWidget(background_, 4, 3);
    grid->addWidget(BuildOrientationGroup(), 5, 0, 1, 4);
    interfaceLanguage_ = new InterfaceLanguageField(this);
    grid->addWidget(Label(kTextInterfaceLanguage, interfaceLanguage_), 6, 0, Qt::AlignTop);
    grid->addWidget(interfaceLanguage_, 6, 1, 1, 3);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(4, 1);
}

QWidget* GeneralPage::BuildOrientationGroup() {
    auto* group = new QGroupBox(UiText(kTextOrientation), this);
    auto* row = new QHBoxLayout(group);
    for (std::size_t i = 0; i < orientation_.size(); ++i) {
        auto* button = new QRadioButton(group);
        button->setObjectName(kOrientationNames[i]);
        button->setAccessibleName(UiText(*kOrientationTexts[i]));
        button->setToolTip(UiText(*kOrientationTexts[i]));
        button->setIcon(QIcon(kOrientationIcons[i]));
        button->setIconSize(QSize(32, 32));
        orientation_[i] = button;
        row->addWidget(button);
    }
    row->addStretch(1);
    return group;
}

void GeneralPage::Fill() {
    FillList(*encode_, kStrEncodings, settings_.Encode);
    FillList(*fontSize_, kStrFontSizes, settings_.FontSize);
    FillFontTypes();
    lineSpace_->Show(settings_.LineSpace);
    charSpace_->Show(settings_.CharSpace);
    // A value the layout does not know is drawn as portrait, so the page shows it as such.
    std::size_t display = settings_.Display < orientation_.size() ? settings_.Display : 0;
    // Checking one button clears the others, as they share a parent. A stored Display of 7 checks
    // portrait and so reads back as 0.
    orientation_[display]->setChecked(true);
    interfaceLanguage_->Show(settings_.InterfaceLanguage);
}

void GeneralPage::FillFontTypes() {
    const QStringList families = QFontDatabase::families();
    fontType_->clear();
    fontType_->addItems(families);
    const QString name = QString::fromStdString(settings_.FontName);
    // For an empty list this is -1, which selects nothing and makes ReadBack leave the font name
    // alone.
    const int picked = PickFontFamily(families, name, DrawnFamily(name));
    fontType_->setCurrentIndex(picked);
    const bool listed = picked >= 0 && families[picked].compare(name, Qt::CaseInsensitive) == 0;
    // If the stored font is missing and entry 5 is drawn in its place, this becomes 5, and
    // ReadBack keeps the stored name while 5 stays selected. A listed font gives -1, which no
    // selected entry equals.
    standInFamily_ = listed ? -1 : picked;
}

void GeneralPage::ReadBack() {
    ReadIndex(*encode_, settings_.Encode);
    ReadIndex(*fontSize_, settings_.FontSize);
    // A name the system lacks (the default one among them) is drawn with the entry that
    // stands in for it; only another choice of the user replaces it.
    const int family = fontType_->currentIndex();
    // A listed name is written back in the list's spelling, so arial becomes Arial.
    if (family >= 0 && family != standInFamily_)
        settings_.FontName = fontType_->currentText().toStdString();
    if (orientation_[0]->isChecked()) {
        settings_.Display = 0;
    } else {
        // One button is checked from Fill on, so neither of the first two means landscape.
        settings_.Display = orientation_[1]->isChecked() ? 1 : 2;
    }
    settings_.InterfaceLanguage = interfaceLanguage_->Chosen();
}

}  // namespace ui
