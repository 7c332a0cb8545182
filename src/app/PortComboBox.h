#pragma once

#include <QComboBox>

namespace qorzul {

// A drop-down list that says when it is about to open, so that its entries can be brought up
// to date first (a serial adapter plugged in a moment ago).
class PortComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void aboutToShowPopup();
};

} // namespace qorzul
