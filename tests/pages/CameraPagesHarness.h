#pragma once

#include "image/FactoryDefaults.h"
#include "pages/CameraSetupPage.h"
#include "pages/CameraZonesPage.h"
#include "pages/SpinTextPair.h"

#include <QComboBox>
#include <QImage>
#include <QTest>

#include <memory>

namespace qorzul {

// Both camera tabs over a factory-default image, the way the main window wires them: the list
// filled, then the first camera selected.
struct CameraPagesHarness {
    explicit CameraPagesHarness(const std::string& model = "16VK") {
        image = factoryDefaultsImage(model, false, clockFieldsFrom(2024, 3, 5, 12, 30));
        mode.ModelCode = model;
        zones = std::make_unique<CameraZonesPage>(image, mode);
        setup = std::make_unique<CameraSetupPage>(
            image, mode,
            CameraSetupSteps{.showZones = [this](int camera) { zones->RefreshZoneGrids(camera); },
                             .clearZones = [this] { zones->clearCamera(); }});
        setup->fillCameraList(model == "9VK");
        select(0);
    }

    template <typename T = QWidget> T* find(const QString& name) const {
        T* found = setup->findChild<T*>(name);
        if (!found)
            found = zones->findChild<T*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }

    void select(int camera) { find<QComboBox>(QStringLiteral("CmbCam"))->setCurrentIndex(camera); }

    int camByte(int camera, int k) const { return image.CamData[camera][k]; }

    // The colour a zone cell shows at its centre.
    QColor cellColour(const QString& name) const {
        QWidget* cell = find(name);
        return cell->grab().toImage().pixelColor(cell->width() / 2, cell->height() / 2);
    }

    ConfigImage image;
    ModeSettings mode;
    std::unique_ptr<CameraZonesPage> zones;
    std::unique_ptr<CameraSetupPage> setup;
};

} // namespace qorzul
