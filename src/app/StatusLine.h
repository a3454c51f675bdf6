#pragma once
// The status bar under the page: where the reader is ("Page 12 of 340", "Pages 12–13 of
// 340" in a spread), the percentage
// read, and the title of the chapter on screen for a book with chapters.

#include <QStatusBar>
#include <optional>

class QLabel;

namespace app {

struct StatusPlace {
    // The current page, from 0; none while the pages before it are still being counted.
    std::optional<int> page;
    std::optional<int> pageCount;   // none while the pages are still being counted
    bool twoPages = false;          // the page after it is shown beside it
    int percent = 0;
    QString chapterTitle;           // empty for a book without chapters
};

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);

    void Show(const StatusPlace& place);
    // No book: the line is empty.
    void ShowNoBook();

    QString pageText() const;
    QString percentText() const;
    QString chapterText() const;

private:
    QLabel* page_;
    QLabel* percent_;
    QLabel* chapter_;
};

}  // namespace app
