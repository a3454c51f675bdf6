#pragma once
// A rectangle of one setting's colour with a one-pixel black border. A click opens the
// colour chooser on that colour; on OK the setting takes the chosen colour at once. The
// chooser's 16 custom colours are the program's, kept for the whole run.

#include <QColor>
#include <QWidget>
#include <cstdint>

namespace ui {

QColor FromColorRef(std::uint32_t ref);  // 0x00BBGGRR
std::uint32_t ToColorRef(const QColor& color);

class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    // `color` is the setting, borrowed for the swatch's life.
    ColorSwatch(std::uint32_t& color, QWidget* parent);

    // Runs the chooser through the modal seam.
    void Choose();
    QSize sizeHint() const override { return {48, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::uint32_t& color_;
};

}  // namespace ui
