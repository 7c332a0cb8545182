#pragma once

#include <QLabel>

namespace qorzul {

// A one-line label that fits any room: text() keeps the whole line, the label shows its beginning
// and its end with "..." between them (the end of a status line says when and how long), and its
// tooltip holds the whole line. It asks for the room of the
// whole line, never more than `widestChars` average characters, and makes do with less.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(int widestChars, QWidget* parent = nullptr);

    // The whole line, shown as far as it fits.
    void setLine(const QString& line);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_widestChars = 0;
};

} // namespace qorzul
