#pragma once
// Contents: a book's table of contents as a tree, its levels nested, with the entry the
// reader is in selected; a double click, Enter or OK chooses an entry.

#include <QDialog>
#include <optional>
#include <vector>

#include "formats/ChapterBook.h"

class QTreeWidget;

namespace ui {

class ContentsDialog : public QDialog {
    Q_OBJECT
public:
    // `pages`, when given (one for each entry), is shown beside the titles.
    ContentsDialog(QWidget* owner, const std::vector<formats::ContentsEntry>& entries,
                   std::optional<std::size_t> current, const std::vector<std::int32_t>& pages = {});
    // Runs the dialog modally (through the program's modal seam); the entry chosen, or none
    // when the dialog was cancelled.
    std::optional<std::size_t> Run();

    QTreeWidget* tree() const { return tree_; }

private:
    void Fill(const std::vector<formats::ContentsEntry>& entries, std::optional<std::size_t> current,
              const std::vector<std::int32_t>& pages);

    QTreeWidget* tree_ = nullptr;
};

}  // namespace ui
