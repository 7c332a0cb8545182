/*
 * Emits the signal before the base class opens the list, so a directly connected slot can still
 * change the entries shown.
 */
#include "app/PortComboBox.h"

namespace qorzul {

void PortComboBox::showPopup() {
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

} // namespace qorzul
