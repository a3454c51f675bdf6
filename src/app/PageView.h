#pragma once
// The reading screen's page. Until the layout engine paints real pages, it shows the
// loaded text plainly, in the text colour on the background colour of the settings.

#include <QString>
#include <QWidget>

namespace app {

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    void SetPlainText(const QString& text);
    const QString& PlainText() const { return text_; }

signals:
    // After every paint; the main window's deferred first open listens for the first one.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace app
