/*
 * Each command obtains a second configuration, words it for the reader and passes it to show(),
 * which keeps one window for all comparisons, fills it and brings it to the front. A download
 * asked for in that window ends in withUnit() again, so the list then shows the unit's new
 * contents.
 */
#include "app/CompareCommands.h"

#include "app/CompareWindow.h"
#include "app/EditorPages.h"
#include "app/SettingsDocument.h"
#include "app/UnitTransfers.h"
#include "app/WindowPlace.h"
#include "files/SettingsFile.h"
#include "text/qt/TranslatedText.h"

#include <QFileInfo>

namespace qorzul {

CompareCommands::CompareCommands(Services services, QWidget& window)
    : QObject(&window)
    , m_services(std::move(services))
    , m_window(window) {}

void CompareCommands::show(QString description, QString heading, const ConfigImage& other,
                           bool isUnit) {
    if (!m_compare) {
        m_compare =
            new CompareWindow(m_services.image, m_services.pages, m_services.mode, &m_window);
        // Connected once, as the window is made; a connection per show() would run several
        // downloads for one click.
        connect(m_compare, &CompareWindow::downloadChangesRequested, this, [this] {
            m_services.downloadChanges();
            // The unit holds something else now, or is not known any more.
            if (m_services.transfers.heldImage())
                withUnit();
            else
                m_compare->hide();
        });
    }
    m_compare->compareWith({std::move(description), std::move(heading), other, isUnit});
    bringUp(*m_compare);
}

void CompareCommands::withUnit() {
    UnitTransfers& transfers = m_services.transfers;
    // Null means the contents are not known: only then is the unit read, and a read that gives
    // nothing leaves the window as it was.
    const ConfigImage* held = transfers.heldImage();
    if (!held)
        held = transfers.readHeld(m_services.replyWait());
    if (!held)
        return;
    QString unit = transfers.unitName();
    // "unit 000 over Com1" becomes "Unit 000 over Com1".
    const QString heading = unit.left(1).toUpper() + unit.mid(1);
    //: %1 is the unit and its port, as "unit 000 over Com1".
    show(tr("what %1 holds").arg(unit), heading, *held, true);
}

void CompareCommands::withFile() {
    const QString name = m_services.document.chooseFile();
    if (name.isEmpty())
        return;
    // Read as "&Open" reads it: a malformed file is refused with its line.
    const auto values = m_services.document.readChecked(name);
    if (!values)
        return;
    // The values go into a copy, so the edited image stays as it is and whatever they do not cover
    // compares equal.
    ConfigImage other = m_services.image;
    ApplySettingsValues(*values, other);
    const QString file = QFileInfo(name).fileName();
    show(file, file, other, false);
}

void CompareCommands::withDefaults() {
    //: %1 is the model, as "QOR-16VK".
    show(tr("the factory settings of %1").arg(translated(CompareRows::modelOf(m_services.mode))),
         tr("Factory settings"), m_services.pages.factorySettings(), false);
}

} // namespace qorzul
