#pragma once

// Small helpers shared by the page tests: the image and mode values a page works on, a PC clock
// that shows a set time, and lookups of controls by objectName.
#include "image/ConfigImage.h"
#include "image/FactoryDefaults.h"
#include "image/ModeSettings.h"
#include "pages/PcClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

namespace qorzul::test {

class SetClock final : public PcClock {
public:
    QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(23, 5));
    QDateTime currentDateTime() const override { return now; }
};

struct PageData {
    ConfigImage image;
    ModeSettings mode;

    explicit PageData(const char* model = "16VK") { mode.ModelCode = model; }
    // The tables of a new unit, stored straight into the image as a whole-image replacement does.
    void loadDefaults(bool ntsc = true) {
        const ConfigImage defaults =
            factoryDefaultsImage(mode.ModelCode, ntsc, clockFieldsFrom(2024, 3, 5, 23, 5));
        image.SysData = defaults.SysData;
        image.CamData = defaults.CamData;
        image.SeqTable = defaults.SeqTable;
        image.DispTable = defaults.DispTable;
    }
};

template <class T> T* control(const QWidget* page, const QString& name) {
    return page->findChild<T*>(name);
}
inline QLineEdit* textBox(const QWidget* page, const QString& name) {
    return control<QLineEdit>(page, name);
}
inline QSpinBox* spinner(const QWidget* page, const QString& name) {
    return control<QSpinBox>(page, name);
}
inline QComboBox* list(const QWidget* page, const QString& name) {
    return control<QComboBox>(page, name);
}
inline QCheckBox* checkBox(const QWidget* page, const QString& name) {
    return control<QCheckBox>(page, name);
}
inline QRadioButton* option(const QWidget* page, const QString& name) {
    return control<QRadioButton>(page, name);
}
inline QString indexed(const char* base, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

} // namespace qorzul::test
