#include "PageTestSupport.h"

#include "pages/CameraSetupPage.h"
#include "pages/CameraZonesPage.h"
#include "pages/DisplayPage.h"
#include "pages/SequencePage.h"
#include "pages/SpinTextPair.h"
#include "pages/SystemPage.h"
#include "pages/TimersPage.h"
#include "pages/ZoneCell.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace qorzul;
using namespace qorzul::test;

namespace {

using ShownBits = std::map<int, int>;

// The bits of each byte a control shows. A byte not listed shows as a whole: a change of its
// lowest bit must show. The bytes and bits with no control are listed with the bits that show
// (0 for none), each with the reason.
const ShownBits kSystemBits{
    {4, 0},
    {5, 0},
    {6, 0},
    {7, 0},     // spare bytes after the access code
    {16, 0x7F}, // flags A: bit 7 is spare
    {18, 0x0E}, // flags B: bits 0 and 4..7 are spare
    {19, 0},
    {20, 0},
    {21, 0}, // spare bytes before the alarm pictures
    {26, 0}, // spare byte before the sequence timers
    {83, 0}, // the model: the page shows the model the mode dialog chose
    {84, 0},
    {85, 0},
    {86, 0}, // spare bytes before the picture adjustments
    // The day byte of every timer: seven bits of day code and the on flag.
    {27 + 4, 0xFF},
    {34 + 4, 0xFF},
    {41 + 4, 0xFF},
    {48 + 4, 0xFF},
    {55 + 4, 0xFF},
    {62 + 4, 0xFF},
    {69 + 4, 0xFF},
    {76 + 4, 0xFF},
};
const ShownBits kCameraBits{
    {24, 0},    {25, 0},           // the first fixed pair
    {26, 0xCF},                    // the flags: bits 4 and 5 are spare
    {27, 0x1C},                    // the alarm timers' day/night bits; bits 0, 1, 5..7 are spare
    {33, 0},    {34, 0},           // spare bytes after the day trigger level
    {38, 0},    {39, 0},           // spare bytes after the night trigger level
    {56, 0},    {57, 0},  {58, 0}, // spare bytes after the activity sensitivity
    {135, 0},   {136, 0},          // the second fixed pair
    {137, 0},                      // the last byte
};

// Everything the six pages show.
struct AllPages {
    AllPages() {
        data.loadDefaults();
        zones = std::make_unique<CameraZonesPage>(data.image, data.mode);
        camera = std::make_unique<CameraSetupPage>(
            data.image, data.mode,
            CameraSetupSteps{.showZones = [this](int c) { zones->RefreshZoneGrids(c); },
                             .clearZones = [this] { zones->clearCamera(); }});
        system = std::make_unique<SystemPage>(data.image, data.mode, clock);
        sequence = std::make_unique<SequencePage>(data.image, data.mode);
        display = std::make_unique<DisplayPage>(data.image, data.mode);
        timers = std::make_unique<TimersPage>(data.image, data.mode);
        camera->fillCameraList(false);
        display->applyModelLayout(false);
    }

    // The pages after a whole image was replaced, as the program shows an opened file.
    void refresh() {
        display->showImage();
        sequence->showImage();
        system->RefreshSystemPage();
        display->showDwellTime();
        timers->showImage();
        display->showPictureAdjustments();
        camera->showImage();
    }

    // What every control shows, through every selector: each alarm timer, system timer,
    // sequence and display screen in turn.
    QStringList shown() {
        QStringList all;
        const auto look = [&all, this] {
            for (QWidget* page : pages())
                for (QWidget* w : page->findChildren<QWidget*>())
                    if (isControl(w))
                        all << w->objectName() + QLatin1Char('=') + stateOf(w);
        };
        const auto through = [&look](QWidget* page, const char* selector, int count) {
            for (int n = 1; n <= count; ++n) {
                spinner(page, QStringLiteral("udn") + QLatin1String(selector))->setValue(n);
                look();
            }
        };
        through(camera.get(), "AlarmTimer", 3);
        through(timers.get(), "SeqTimerNo", 4);
        through(timers.get(), "FSTTimerNo", 4);
        through(sequence.get(), "SeqNo", 4);
        for (auto [mode, pages] : {std::pair{DisplayPage::Quad, 4}, std::pair{DisplayPage::Nine, 2},
                                   std::pair{DisplayPage::Sixteen, 1}}) {
            display->selectDisplayMode(mode);
            for (int p = 1; p <= pages; ++p) {
                display->selectDisplayPage(p);
                look();
            }
        }
        return all;
    }

    // The controls the pages name and the operator can use; the parts Qt makes inside them are
    // not shown on their own, and a disabled list keeps whatever it showed last.
    static bool isControl(const QWidget* w) {
        return w->isEnabled() && !w->objectName().isEmpty() &&
               !w->objectName().startsWith(QStringLiteral("qt_"));
    }

    static QString stateOf(QWidget* w) {
        if (auto* list = qobject_cast<QComboBox*>(w))
            return QString::number(list->currentIndex());
        if (auto* box = qobject_cast<QAbstractButton*>(w))
            return box->isChecked() ? QStringLiteral("checked") : QString();
        if (auto* text = qobject_cast<QLineEdit*>(w))
            return text->text();
        if (auto* cell = qobject_cast<ZoneCell*>(w))
            return QString::number(int(cell->shade()));
        return {};
    }

    std::vector<QWidget*> pages() const {
        return {system.get(), sequence.get(), display.get(),
                timers.get(), camera.get(),   zones.get()};
    }

    PageData data;
    SetClock clock;
    std::unique_ptr<CameraZonesPage> zones;
    std::unique_ptr<CameraSetupPage> camera;
    std::unique_ptr<SystemPage> system;
    std::unique_ptr<SequencePage> sequence;
    std::unique_ptr<DisplayPage> display;
    std::unique_ptr<TimersPage> timers;
};

using BytePlace = std::function<Byte&(ConfigImage&, int)>;

} // namespace

Q_DECLARE_METATYPE(BytePlace)
Q_DECLARE_METATYPE(ShownBits)

// A setting the pages forget to show is one no operator can see or check. Each byte of the
// image is changed in turn (each bit of a packed byte), the pages show the image again, and some
// control must show something else than before.
class TestEverySetting : public QObject {
    Q_OBJECT

private slots:
    // A setting left out of the catalog's list works on its page but is missing from `show`,
    // `diff`, the record and the verify: every setting a page binds must be in the list.
    void everyBoundSettingIsListed() {
        AllPages all;
        const auto listed = SettingsCatalog::entries();
        int bound = 0;
        for (QWidget* widget : all.pages()) {
            const auto* page = static_cast<PageBase*>(widget);
            for (const CatalogEntry* setting : page->boundSettings()) {
                ++bound;
                if (std::find(listed.begin(), listed.end(), setting) == listed.end())
                    QFAIL(
                        qPrintable(QStringLiteral("%1 binds %2, which the catalog does not list")
                                       .arg(page->objectName(),
                                            QString::fromLatin1(setting->name.data(),
                                                                qsizetype(setting->name.size())))));
            }
        }
        QVERIFY(bound > 0);
    }

    void everyEditedByteIsShown_data() {
        QTest::addColumn<int>("camera"); // the camera the pages show
        QTest::addColumn<int>("count");
        QTest::addColumn<ShownBits>("bits");
        QTest::addColumn<BytePlace>("byteAt");
        QTest::addRow("SysData") << 0 << kSysDataSize << kSystemBits
                                 << BytePlace([](ConfigImage& m, int i) -> Byte& {
                                        return m.SysData[std::size_t(i)];
                                    });
        // Every camera's record has the same layout; the first and last camera stand for all.
        for (int camera : {0, kCameraCount - 1})
            QTest::addRow("camera %d", camera + 1)
                << camera << kCameraRecordSize << kCameraBits
                << BytePlace([camera](ConfigImage& m, int k) -> Byte& {
                       return m.CamData[std::size_t(camera)][std::size_t(k)];
                   });
        // A sequence shows all sixteen steps on the sixteen-camera model.
        QTest::addRow("sequences")
            << 0 << kSeqTableCount * kTableSize << ShownBits{}
            << BytePlace([](ConfigImage& m, int i) -> Byte& {
                   return m.SeqTable[std::size_t(i / kTableSize)][std::size_t(i % kTableSize)];
               });
        // A display table shows as many entries as its screen has cells.
        ShownBits unshownCells;
        const int shownCells[kDispTableCount] = {4, 4, 4, 4, 9, 9, 16};
        for (int t = 0; t < kDispTableCount; ++t)
            for (int e = shownCells[t]; e < kTableSize; ++e)
                unshownCells[t * kTableSize + e] = 0;
        QTest::addRow("display tables")
            << 0 << kDispTableCount * kTableSize << unshownCells
            << BytePlace([](ConfigImage& m, int i) -> Byte& {
                   return m.DispTable[std::size_t(i / kTableSize)][std::size_t(i % kTableSize)];
               });
    }
    void everyEditedByteIsShown() {
        QFETCH(int, camera);
        QFETCH(int, count);
        QFETCH(ShownBits, bits);
        QFETCH(BytePlace, byteAt);
        AllPages pages;
        const ConfigImage base = pages.data.image;
        const auto showImage = [&pages, camera](const ConfigImage& image) {
            pages.data.image.SysData = image.SysData;
            pages.data.image.CamData = image.CamData;
            pages.data.image.SeqTable = image.SeqTable;
            pages.data.image.DispTable = image.DispTable;
            pages.refresh();
            pages.camera->selectCamera(camera);
            return pages.shown();
        };
        // Once to bring every selector to where the looks leave it, then the pages as they show
        // the image unchanged.
        showImage(base);
        const QStringList before = showImage(base);
        for (int i = 0; i < count; ++i) {
            const auto listed = bits.find(i);
            const int shownBits = listed == bits.end() ? 1 : listed->second;
            for (int bit = 0; bit < 8; ++bit) {
                if (!(shownBits & (1 << bit)))
                    continue;
                ConfigImage changed = base;
                byteAt(changed, i) ^= Byte(1 << bit);
                QVERIFY2(showImage(changed) != before,
                         qPrintable(
                             QStringLiteral("position %1, bit %2 shows nowhere").arg(i).arg(bit)));
            }
        }
        // Showing the image as it was shows every control as it was: the comparison is fair.
        QCOMPARE(showImage(base), before);
    }
};

QTEST_MAIN(TestEverySetting)
#include "tst_everysetting.moc"
