#pragma once

// The program over a fake list of the machine's ports, for the Mode dialog's port list.

#include "AppHarness.h"
#include "support/FakePortList.h"

#include <QAbstractItemView>

namespace qorzul {

const QString kFtdiLabel = QStringLiteral("ttyUSB0 - FT232R USB UART (FTDI)");

// The program over a fake list of the machine's ports; the port objects are fakes unless a
// factory is given. The program's remembered options live in settingsDir, else in the harness's
// own folder.
struct PortsHarness {
    VirtualClock clock;
    FakePorts ports{clock};
    FakePortList list;
    ScriptedPrompts prompts;
    test::SetClock pcClock;
    QTemporaryDir dir;
    Backups backups{dir.path() + QStringLiteral("/backups")};
    bool settingsPlaced;
    Application app;

    static bool placeSettings(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        return true;
    }

    explicit PortsHarness(std::vector<SystemPort> listed, SerialPortFactory factory = {},
                          const QString& settingsDir = {})
        : settingsPlaced(placeSettings(settingsDir.isEmpty() ? dir.path() : settingsDir))
        , app({factory ? factory : ports.factory(), clock, prompts, pcClock, backups, list}) {
        list.listed = std::move(listed);
        app.start();
    }

    QComboBox* select() {
        return app.modeDialog().findChild<QComboBox*>(QStringLiteral("cmbSelect"));
    }

    // Opens the drop-down as a click does and returns what it shows.
    QStringList openList() {
        select()->hidePopup();
        QTest::mouseClick(select(), Qt::LeftButton);
        QStringList shown;
        const QAbstractItemModel* model = select()->view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 0).data().toString();
        return shown;
    }

    // Moves to the entry in the open drop-down and presses Enter.
    void pick(const QString& text) {
        QAbstractItemView* view = select()->view();
        const int row = select()->findText(text);
        QVERIFY2(row >= 0 && view->isVisible(), qPrintable(text));
        view->setCurrentIndex(view->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!view->isVisible());
    }

    QString toolTip(int row) { return select()->itemData(row, Qt::ToolTipRole).toString(); }
};

} // namespace qorzul
