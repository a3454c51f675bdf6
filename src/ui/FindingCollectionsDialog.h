#pragma once
// Dialog 149, Finding Collections: a text to look for, the list of its occurrences in the
// chapter with a line of context each, and the occurrence chosen. It covers the main
// window. The list it opens with is the collection kept from the last time.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <span>

#include "search/Collection.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace ui {

class FindingCollectionsDialog : public QDialog {
    Q_OBJECT
public:
    // Says where an occurrence at an offset of the text lies (its chapter), before its line.
    using HitLabel = std::function<std::u16string(std::uint32_t offset)>;

    // `collection` and `text` (the chapter, or the whole book, the collection is over) are
    // borrowed for the dialog's life; the Find button replaces the collection's contents.
    FindingCollectionsDialog(QWidget* owner, search::Collection& collection,
                             std::span<const char16_t> text, HitLabel label = {});
    // Runs the dialog modally (through the program's modal seam); the offset of the
    // occurrence chosen, if one was.
    std::optional<std::uint32_t> Run();

private:
    void OnFind();
    void OnChosen(QListWidgetItem* item);
    void FillList();

    search::Collection& collection_;
    std::span<const char16_t> text_;
    HitLabel label_;
    QLineEdit* edit_ = nullptr;
    QListWidget* list_ = nullptr;
    std::optional<std::uint32_t> chosen_;
};

std::optional<std::uint32_t> RunFindingCollectionsDialog(
    QWidget* owner, search::Collection& collection, std::span<const char16_t> text,
    FindingCollectionsDialog::HitLabel label = {});

}  // namespace ui
