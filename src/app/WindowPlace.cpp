#include "app/WindowPlace.h"

#include "app/ProgramOptions.h"

#include <QWidget>

namespace qorzul {

namespace {

QString placeKey(const QWidget& window) {
    return QStringLiteral("windows/") + window.objectName();
}

} // namespace

void restoreWindowPlace(QWidget& window) {
    const QByteArray place = programOptions().value(placeKey(window)).toByteArray();
    // restoreGeometry moves a place that is off every screen back inside the available area.
    if (!place.isEmpty())
        window.restoreGeometry(place);
}

void keepWindowPlace(const QWidget& window) {
    programOptions().setValue(placeKey(window), window.saveGeometry());
}

void bringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace qorzul
