/*
 * Moves settings between the configuration image and a page's controls, as described by binding
 * rows, and fits those controls to their texts. Showing reads bytes through byteAt under a
 * RefreshGuard, while a control's signal passes the filters set up in connectBindings and ends in
 * storeField, storeBitGroup or the page's group store. Both directions ask the virtual locate
 * which camera and timer the page stands on, and do nothing to the image when it gives no answer.
 * The layout half runs on polish and on show: makeRoom measures, widens and moves the controls,
 * and only then is the tab order read from their places.
 */
#include "pages/PageBase.h"

#include "image/CameraTitle.h"
#include "image/Conversions.h"
#include "image/DayCode.h"
#include "image/LayoutGrid.h"
#include "pages/SpinTextPair.h"
#include "pages/TextRoom.h"
#include "text/qt/TranslatedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>
#include <vector>

namespace qorzul {

PageBase::PageBase(ConfigImage& image, ModeSettings& mode, QWidget* parent)
    : QWidget(parent)
    , m_image(image)
    , m_mode(mode) {
    // The pages are laid out for a small 8-point face (positions in twips); a slightly narrowed
    // 11-pixel face keeps every caption and two-digit box readable at those positions.
    QFont compact = font();
    compact.setPixelSize(11);
    compact.setStretch(85);
    setFont(compact);
}

// The earlier values are saved before either flag is raised. A guard inside another one therefore
// saves true and puts back true, and only the outermost guard lowers the flags again.
PageBase::RefreshGuard::RefreshGuard(PageBase& page)
    : m_page(page)
    , m_previousFlag(page.m_image.bRefreshing)
    , m_previousShowing(page.m_showing) {
    // bRefreshing belongs to the image, so other pages on the same image see it too; m_showing
    // concerns this page alone.
    m_page.m_image.bRefreshing = true;
    m_page.m_showing = true;
}

PageBase::RefreshGuard::~RefreshGuard() {
    m_page.m_image.bRefreshing = m_previousFlag;
    m_page.m_showing = m_previousShowing;
}

// Clamps instead of cutting off high bits: 300 gives 255, where a plain cast would give 44, and -5
// gives 0.
Byte PageBase::byteOf(long long value) {
    return static_cast<Byte>(std::clamp<long long>(value, 0, 255));
}

QString PageBase::indexedName(const QString& base, int index) {
    return QStringLiteral("%1(%2)").arg(base).arg(index);
}

// The pattern is anchored at the end, so only a closing number counts: "a(2)(3)" gives 3 and
// "a(2)b" gives -1. Digits too large for an int give 0, as toInt does on failure.
int PageBase::indexOfName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PageBase::text(std::string_view caption) {
    return translatedNoop("PageTexts", caption);
}

QStringList PageBase::itemsOf(std::span<const std::string_view> items) {
    QStringList list;
    for (std::string_view item : items)
        list << text(item);
    return list;
}

QStringList PageBase::cameraItems(int count) {
    QStringList items;
    for (int k = 1; k <= count; ++k)
        items << tr("CAM-%1", "a camera as the camera lists name it: CAM-01").arg(numberText(k));
    return items;
}

QStringList PageBase::dayItems() {
    return itemsOf(DayCode::items());
}

// The default Location has camera -1, which byteAt and storeByte take to mean SysData. A page with
// camera or timer regions overrides this; without an override, fields of other regions are neither
// shown nor stored.
std::optional<PageBase::Location> PageBase::locate(Region region) const {
    if (region == Region::System)
        return Location{};
    return std::nullopt;
}

// `part` is added to the setting's first index without a range check, so callers keep it within
// the setting's own bytes. Reads go straight to the arrays, while storeByte goes through the
// image's setters.
std::optional<Byte> PageBase::byteAt(const CatalogEntry& setting, int part) const {
    const std::optional<Location> at = locate(setting.region);
    if (!at)
        return std::nullopt;
    const auto index = std::size_t(
        SettingsCatalog::byteIndexOf(setting, {.camera = at->camera, .timer = at->timer}) + part);
    return at->camera < 0 ? m_image.SysData[index]
                          : m_image.CamData[std::size_t(at->camera)][index];
}

void PageBase::storeByte(const CatalogEntry& setting, int part, Byte value) {
    const std::optional<Location> at = locate(setting.region);
    if (!at)
        return;
    const int index =
        SettingsCatalog::byteIndexOf(setting, {.camera = at->camera, .timer = at->timer}) + part;
    if (at->camera < 0)
        m_image.SetSysData(value, index);
    else
        m_image.SetCamData(value, at->camera, index);
}

// Falls back to timer 1 when the region is not shown. storeBitGroup relies on this: it asks for
// masks without calling locate first, and storeByte then drops the result.
Byte PageBase::maskOf(const CatalogEntry& setting) const {
    const std::optional<Location> at = locate(setting.region);
    return SettingsCatalog::maskOf(setting, {.timer = at ? at->timer : 1});
}

// Expects the byte already masked and a field whose control is a combo box. A plain number loses
// its list offset: with offset 1, byte 3 is item 2, and byte 0 becomes -1, which the range test
// below rejects. A flag has two items: with setItem 0, a nonzero byte is item 0 and zero is item
// 1.
std::optional<int> PageBase::itemOf(const Field& field, Byte byte) {
    const CatalogEntry& setting = *field.setting;
    int index = byte - setting.listOffset;
    if (setting.encoding == Encoding::Flag)
        index = byte != 0 ? setting.setItem : 1 - setting.setItem;
    else if (setting.encoding == Encoding::DayCode)
        index = DayCode::indexOf(byte).value_or(-1);
    const int count = static_cast<QComboBox*>(field.control)->count();
    if (index >= 0 && index < count)
        return index;
    if (field.unlisted == Unlisted::FirstItem && count > 0)
        return 0;
    return std::nullopt;
}

// A list with a flag sets its bits only while setItem is chosen; an index without a day code adds
// nothing. The result stays inside `mask`, so callers can OR it into a byte whose bits under that
// mask are clear.
Byte PageBase::packedBits(const Field& field, Byte mask) {
    if (auto* check = qobject_cast<QCheckBox*>(field.control))
        return check->isChecked() ? mask : Byte(0);
    const int index = static_cast<QComboBox*>(field.control)->currentIndex();
    if (field.setting->encoding == Encoding::DayCode)
        return Byte(DayCode::codeAt(index).value_or(0) & mask);
    return index == field.setting->setItem ? mask : Byte(0);
}

// The kind of control decides how the bytes are read. Line edit, check box and combo box are
// tested in turn, and whatever is left is cast to a SpinTextPair unchecked, so a field may name no
// other kind of control. With no region shown, the control keeps what it had.
void PageBase::showField(const Field& field) {
    const CatalogEntry& setting = *field.setting;
    const std::optional<Byte> low = byteAt(setting, field.part);
    if (!low)
        return;
    if (auto* title = qobject_cast<QLineEdit*>(field.control)) {
        QByteArray bytes;
        // Dereferencing is sound here because the first read above already found the region.
        for (int i = 0; i < setting.length; ++i)
            bytes.append(char(*byteAt(setting, i)));
        // A title is stored padded with blanks to its full length; shown with them, the box is
        // full and takes no more typing. The store pads it again, so the bytes stay as they are.
        while (bytes.endsWith(' '))
            bytes.chop(1);
        title->setText(QString::fromLatin1(bytes));
        return;
    }
    const Byte masked = Byte(*low & maskOf(setting));
    if (auto* check = qobject_cast<QCheckBox*>(field.control)) {
        check->setChecked(masked != 0);
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(field.control)) {
        // A stored value that no item stands for leaves the list showing its previous choice.
        if (const std::optional<int> index = itemOf(field, masked))
            list->setCurrentIndex(*index);
        return;
    }
    // The mask is applied to single-byte values only; a word takes both of its bytes whole.
    const int value = setting.width == Width::Word ? wordOf(*low, *byteAt(setting, 1)) : masked;
    static_cast<SpinTextPair*>(field.control)->showValue(value);
}

void PageBase::storeTitle(const Field& field) {
    auto* box = static_cast<QLineEdit*>(field.control);
    const QString text = box->text();
    // Characters outside the unit's single-byte set are shown and stored as '?'.
    QString showable = text;
    for (QChar& ch : showable)
        if (ch.unicode() > 255)
            ch = QLatin1Char('?');
    if (showable != text) {
        // Show what the unit will show; the change comes back here and is stored then.
        const int cursor = box->cursorPosition();
        // textChanged runs the field's handler again from inside this call. The second pass finds
        // nothing to replace, so the nesting ends there.
        box->setText(showable);
        box->setCursorPosition(cursor);
        return;
    }
    std::u32string characters;
    for (QChar ch : text)
        characters.push_back(ch.unicode());
    // By now each character is at most 255, so one UTF-16 unit is one character and no surrogate
    // pair can reach the encoder.
    const TitleBytes bytes = encodeTitle(characters);
    for (int i = 0; i < field.setting->length; ++i)
        storeByte(*field.setting, i, bytes[std::size_t(i)]);
}

void PageBase::storeField(const Field& field) {
    const CatalogEntry& setting = *field.setting;
    // The reads further down dereference byteAt directly, so a field whose region is not shown has
    // to leave here.
    if (!locate(setting.region))
        return;
    if (qobject_cast<QLineEdit*>(field.control)) {
        storeTitle(field);
        return;
    }
    const Byte mask = maskOf(setting);
    if (setting.width == Width::Bits || setting.width == Width::TimerBit) {
        // A bit of its own: the byte's other bits stay as they are.
        if (auto* list = qobject_cast<QComboBox*>(field.control); list && list->currentIndex() < 0)
            return;
        // Read, clear, then merge: with byte 0x53 and mask 0x10, `others` is 0x43; a ticked box
        // stores 0x53 and a cleared one 0x43.
        const Byte others = Byte(*byteAt(setting) & ~mask);
        storeByte(setting, 0, Byte(others | packedBits(field, mask)));
        return;
    }
    long long value = 0;
    if (auto* list = qobject_cast<QComboBox*>(field.control)) {
        // A list with no item chosen stores nothing.
        const int index = list->currentIndex();
        if (index < 0)
            return;
        if (setting.encoding == Encoding::DayCode) {
            const std::optional<Byte> code = DayCode::codeAt(index);
            if (code)
                storeByte(setting, field.part, *code);
            return;
        }
        // Undoes the offset that itemOf takes off: item 2 with offset 1 is stored as 3 and shown
        // as item 2 again.
        value = index + setting.listOffset;
    } else {
        value = static_cast<SpinTextPair*>(field.control)->shownValue();
    }
    // A 16-bit pair is stored low byte first; 0, 0 outside 0..65535.
    if (setting.width == Width::Word) {
        // For example, 300 is stored as 44 and then 1, since 1 * 256 + 44 = 300.
        storeByte(setting, 0, LowByteOf(value));
        storeByte(setting, 1, HighByteOf(value));
    } else {
        storeByte(setting, field.part, byteOf(value));
    }
}

// The bits of a group share one byte, found through the first field, so a group must not be empty.
// Items are worked out for all fields before any control is touched.
void PageBase::showBitGroup(const BitGroup& group) {
    const CatalogEntry& first = *group.bits.front().setting;
    const std::optional<Byte> byte = byteAt(first);
    if (!byte)
        return;
    // Every control is set from the byte as it was when the step began, even though each change
    // on the way may pack and store the byte again.
    std::vector<std::optional<int>> items;
    for (const Field& field : group.bits) {
        const Byte masked = Byte(*byte & maskOf(*field.setting));
        if (qobject_cast<QCheckBox*>(field.control)) {
            items.push_back(masked != 0);
            continue;
        }
        items.push_back(itemOf(field, masked));
        // One value without an item gives up the whole group, so the controls never show a mixture
        // of old and new bits.
        if (!items.back())
            return;
    }
    for (std::size_t i = 0; i < group.bits.size(); ++i) {
        QWidget* control = group.bits[i].control;
        if (auto* check = qobject_cast<QCheckBox*>(control))
            check->setChecked(*items[i] != 0);
        else
            static_cast<QComboBox*>(control)->setCurrentIndex(*items[i]);
    }
}

// The byte is built from packedBase and the controls, without reading the stored one. Bits that no
// field covers therefore take packedBase's value, unlike in storeField, which keeps them. With a
// base of 0x80 and only the field of mask 0x01 ticked, the result is 0x81.
void PageBase::storeBitGroup(const BitGroup& group) {
    Byte byte = group.packedBase;
    for (const Field& field : group.bits)
        byte = Byte(byte | packedBits(field, maskOf(*field.setting)));
    storeByte(*group.bits.front().setting, 0, byte);
}

void PageBase::showBindings(const Bindings& bindings) {
    // Held for the whole run, so the signals set off by one row cannot store the controls of rows
    // not yet shown.
    const RefreshGuard guard(*this);
    for (const Binding& binding : bindings) {
        if (const auto* field = std::get_if<Field>(&binding))
            showField(*field);
        else if (const auto* group = std::get_if<BitGroup>(&binding))
            showBitGroup(*group);
        else
            std::get<Step>(binding).run();
    }
}

// Steps are skipped, as they have nothing to store. Neither m_showing nor bRefreshing is looked at
// here, so a call under a RefreshGuard still writes; the handlers do that filtering before they
// get here.
void PageBase::storeBindings(const Bindings& bindings) {
    for (const Binding& binding : bindings) {
        if (const auto* field = std::get_if<Field>(&binding))
            storeField(*field);
        else if (const auto* group = std::get_if<BitGroup>(&binding))
            storeBitGroup(*group);
    }
}

void PageBase::connectField(const Field& field, const std::function<void()>& changed) {
    if (auto* title = qobject_cast<QLineEdit*>(field.control)) {
        connect(title, &QLineEdit::textChanged, this, changed);
        return;
    }
    if (auto* check = qobject_cast<QCheckBox*>(field.control)) {
        connect(check, &QCheckBox::toggled, this, changed);
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(field.control)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, field, changed] {
            // Needed besides the test in connectBindings, because the branch for group stores
            // there does not look at bRefreshing.
            if (field.whileRefreshing != WhileRefreshing::DoesNothing || !m_image.bRefreshing)
                changed();
        });
        return;
    }
    auto* pair = static_cast<SpinTextPair*>(field.control);
    connect(pair, &SpinTextPair::spinnerValueChanged, this, [this, pair, field, changed](int v) {
        // Leaves before showValue, so during a refresh the spinner's change does not reach the
        // text box either.
        if (field.whileRefreshing == WhileRefreshing::DoesNothing && m_image.bRefreshing)
            return;
        // The text must be brought up to date first, since the store that follows reads the pair
        // through shownValue.
        pair->showValue(v);
        changed();
    });
    // Typed text is stored through a path of its own, which skips the filter of connectBindings:
    // only m_showing holds it back, not bRefreshing.
    if (field.storeOn == StoreOn::ChangeOrText)
        connect(pair, &SpinTextPair::textChanged, this, [this, field] {
            if (m_showing)
                return;
            storeField(field);
            emit stored(field.control);
        });
}

// The handlers capture copies of the fields and groups, so `bindings` need not outlive the call,
// but the controls they point to must. `storeGroup` must be given if any field has StoreOn::Group,
// as calling an empty std::function throws. Binding the same rows twice would connect them twice.
void PageBase::connectBindings(const Bindings& bindings, const std::function<void()>& storeGroup) {
    // What a change of a control does once its handler lets it through. A page showing the image
    // stores nothing.
    const auto whenChanged = [this, storeGroup](const Field& field, auto store) {
        return [this, field, storeGroup, store] {
            if (m_showing)
                return;
            // Tested first, so a group store goes ahead even while bRefreshing is set, unless
            // connectField has already stopped it.
            if (field.storeOn == StoreOn::Group)
                storeGroup();
            else if (field.whileRefreshing == WhileRefreshing::StoresAnyway || !m_image.bRefreshing)
                store();
            else
                return;
            emit stored(field.control);
        };
    };
    for (const Binding& binding : bindings) {
        if (const auto* field = std::get_if<Field>(&binding)) {
            connectField(*field, whenChanged(*field, [this, f = *field] { storeField(f); }));
            m_boundSettings.push_back(field->setting);
        } else if (const auto* group = std::get_if<BitGroup>(&binding)) {
            for (const Field& bit : group->bits) {
                // Each control of the group carries the whole group, because changing one bit
                // means packing the byte from all of them.
                connectField(bit, whenChanged(bit, [this, g = *group] { storeBitGroup(g); }));
                m_boundSettings.push_back(bit.setting);
            }
        }
    }
}

QComboBox* PageBase::makeList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    fillList(list, items);
    return list;
}

// List 5, for example, is in row 1, column 1 counted from zero and is announced as "row 2, column
// 2". The lists stay empty until layoutCameraLists fills them. The grid is returned without a
// parent, so the caller has to put it into a layout.
QGridLayout* PageBase::makeCameraGrid(const QString& base, const QString& caption,
                                      CameraLists& lists) {
    constexpr int kListWidth = 72;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < LayoutGrid::kListCount; ++i) {
        QComboBox* list = makeList(indexedName(base, i), {});
        list->setFixedWidth(kListWidth);
        const int row = i / LayoutGrid::kColumns;
        const int column = i % LayoutGrid::kColumns;
        nameControl(list, partName(caption, tr("row %1, column %2").arg(row + 1).arg(column + 1)));
        grid->addWidget(list, row, column);
        lists[std::size_t(i)] = list;
    }
    return grid;
}

// Refilling clears the selections, so the image has to be shown again afterwards. All lists are
// enabled first, which undoes an earlier nine-camera layout; that layout then disables 3, 7, 11
// and 12 to 15.
void PageBase::layoutCameraLists(const CameraLists& lists, bool nineCamera) {
    const QStringList items = cameraItems(cameraCountOf(nineCamera));
    for (int i = 0; i < LayoutGrid::kListCount; ++i) {
        QComboBox* list = lists[std::size_t(i)];
        list->setEnabled(true);
        fillList(list, items);
    }
    if (nineCamera)
        for (int i = 0; i < LayoutGrid::kListCount; ++i)
            if (LayoutGrid::entryOfList(i, 3) < 0)
                lists[std::size_t(i)]->setEnabled(false);
}

void PageBase::fillList(QComboBox* list, const QStringList& items) {
    // Filling a list is layout, not a choice: no handler runs and no item is selected.
    const QSignalBlocker blocker(list);
    // The pages hold some 50 lists of plain text items: a string list keeps an item in a few
    // bytes where a list's own item model takes some 400, and takes the items at once.
    if (auto* model = qobject_cast<QStringListModel*>(list->model()))
        model->setStringList(items);
    else
        list->setModel(new QStringListModel(items, list));
    // setModel can select the first item by itself. The selection is cleared while the blocker
    // still holds, so no handler sees either change.
    list->setCurrentIndex(-1);
}

PageBase::PairSpec PageBase::pairFor(const char* name, const CatalogEntry& setting, int part) {
    const Range range = SettingsCatalog::rangeOf(setting, part);
    return {name, range.min, range.max, SettingsCatalog::factoryValueOf(setting, part)};
}

SpinTextPair* PageBase::makePair(const PairSpec& shape, QWidget* parent) {
    return new SpinTextPair(QString::fromLatin1(shape.name), shape.minimum, shape.maximum,
                            shape.initial, parent);
}

QLabel* PageBase::makeLabel(const QString& caption, QWidget* parent) {
    return new QLabel(caption, parent);
}

// A pair gets the label's text as it is now; if the label changes later, this must be called
// again.
void PageBase::captionBy(QLabel* label, QWidget* control) {
    if (auto* pair = qobject_cast<SpinTextPair*>(control))
        pair->setCaption(label->text());
    else
        label->setBuddy(control);
}

void PageBase::nameControl(QWidget* control, const QString& name) {
    if (auto* pair = qobject_cast<SpinTextPair*>(control))
        pair->setCaption(name);
    else
        control->setAccessibleName(name);
}

void PageBase::showEvent(QShowEvent* event) {
    // Comes before the tab order, which is read from the places that makeRoom may change.
    makeRoom();
    orderTabsByReading();
    QWidget::showEvent(event);
}

void PageBase::orderTabsByReading() {
    // Tops this close make one row: a label-high check box beside a list starts a pixel or two
    // lower.
    constexpr int kRowTolerance = 4;
    struct Stop {
        QPoint at;
        QWidget* control;
    };
    std::vector<Stop> stops;
    for (QWidget* control : findChildren<QWidget*>()) {
        // A control with a focus proxy hands its focus on, so the proxy is the stop to be ordered.
        if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || control->focusProxy())
            continue;
        // A list's popup is a window of its own and no part of the page's order.
        bool inPage = true;
        for (QWidget* up = control; up != this && inPage; up = up->parentWidget())
            inPage = !up->isWindow();
        // Controls may sit inside group boxes, so their places are compared in the page's
        // coordinates.
        if (inPage)
            stops.push_back({control->mapTo(this, QPoint(0, 0)), control});
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.at.y() < b.at.y(); });
    // A row is measured from its topmost control and does not chain: with tops 10, 13 and 15, the
    // first two form a row and 15 starts the next, being more than 4 below 10.
    for (auto row = stops.begin(); row != stops.end();) {
        const int top = row->at.y();
        const auto end = std::find_if(row, stops.end(), [top](const Stop& stop) {
            return stop.at.y() > top + kRowTolerance;
        });
        std::stable_sort(row, end,
                         [](const Stop& a, const Stop& b) { return a.at.x() < b.at.x(); });
        row = end;
    }
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1].control, stops[i].control);
}

// The recorded place is where each makeRoom starts from on a page without a layout, so a recorded
// control moved by a plain move() goes back there on the next run. Placing a control again
// replaces the place but keeps its recorded fixed width.
void PageBase::placeAt(QWidget* widget, int leftTwips, int topTwips) {
    const QPoint at(twips(leftTwips), twips(topTwips));
    widget->move(at);
    const auto drawn = std::find_if(m_drawn.begin(), m_drawn.end(),
                                    [widget](const Drawn& d) { return d.control == widget; });
    if (drawn == m_drawn.end())
        m_drawn.push_back({widget, at, std::nullopt});
    else
        drawn->at = at;
}

QLabel* PageBase::placeLabel(const QString& caption, int leftTwips, int topTwips) {
    QLabel* label = makeLabel(caption);
    placeAt(label, leftTwips, topTwips);
    return label;
}

namespace {

bool hasFixedWidth(const QWidget* control) {
    return control->minimumWidth() == control->maximumWidth();
}

} // namespace

bool PageBase::event(QEvent* event) {
    // The base class goes first: its handling of Polish marks the page as polished, and makeRoom
    // returns at once without that mark.
    const bool handled = QWidget::event(event);
    // A window polishes all its pages when it first shows, the hidden tabs too, so the window's
    // minimum size holds every page's room before it opens.
    if (event->type() == QEvent::Polish)
        makeRoom();
    return handled;
}

void PageBase::makeRoom() {
    // Texts are measured in the faces the style gives the controls, once the page has a style.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->ensurePolished();
    growLists();
    if (!layout())
        placeWithRoom();
}

// Lists only grow here. A width raised for one language stays when a later text would need less.
void PageBase::growLists() {
    for (QComboBox* list : findChildren<QComboBox*>()) {
        // A list the page places itself grows with the page's other controls.
        if (!list->parentWidget()->layout())
            continue;
        const int needed = listRoomOf(list).width();
        if (hasFixedWidth(list)) {
            if (needed > list->minimumWidth())
                list->setFixedWidth(grownWidth(list, needed));
        } else if (needed > list->sizeHint().width() && needed > list->minimumWidth()) {
            list->setMinimumWidth(needed);
        }
    }
}

void PageBase::placeWithRoom() {
    // Taken once, before the end of this function raises the minimum. Read again on a later run,
    // it would include earlier growth and the page could never become narrower.
    if (!m_drawnMinimum)
        m_drawnMinimum = minimumSize();
    std::erase_if(m_drawn, [](const Drawn& d) { return d.control.isNull(); });
    std::vector<PlacedControl> placed;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden rather than a test for visibility: children of a page not yet shown are
        // invisible without being hidden, and they need their room too.
        if (child->isWindow() || child->isHidden())
            continue;
        auto drawn = std::find_if(m_drawn.begin(), m_drawn.end(),
                                  [child](const Drawn& d) { return d.control == child; });
        if (drawn == m_drawn.end())
            drawn = m_drawn.insert(m_drawn.end(), Drawn{child, child->pos(), std::nullopt});
        // Also kept from the first run, since a control widened below would otherwise pass its
        // grown width off as the drawn one.
        if (!drawn->fixedWidth)
            drawn->fixedWidth = hasFixedWidth(child) ? child->width() : 0;
        placed.push_back({.control = child, .drawn = drawn->at, .fixedWidth = *drawn->fixedWidth});
    }
    // Each control at its drawn place, at the size showing it gives it, and at least as wide as
    // its text.
    for (const PlacedControl& p : placed) {
        QWidget* control = p.control;
        // Going back to the drawn place first keeps the shifts of repeated runs from adding up.
        control->move(p.drawn);
        if (!control->testAttribute(Qt::WA_Resized) &&
            !control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            // Showing the page sizes a control it never sized to its size hint; the same here,
            // and showing it does it again.
            control->adjustSize();
            control->setAttribute(Qt::WA_Resized, false);
        }
        const int needed = textRoomOf(control).width();
        if (p.fixedWidth > 0) {
            // A fixed width returns to its drawn value when the text fits again: drawn at 100 and
            // widened for a text that needs 120, it is 100 again once the text needs 90.
            const int width = needed > p.fixedWidth ? grownWidth(control, needed) : p.fixedWidth;
            if (width != control->width())
                control->setFixedWidth(width);
        } else if (needed > control->width()) {
            control->resize(needed, control->height());
        }
    }
    // Needs the final widths, so it follows the loop that sets them.
    moveColumnsForRoom(placed);
    // The page keeps its left margin on the right of whatever now stands furthest right.
    int margin = m_drawnMinimum->width();
    int rightmost = 0;
    for (const PlacedControl& p : placed) {
        margin = std::min(margin, p.drawn.x());
        // QRect::right() is the last pixel inside, hence the + 1. The place claimed by the text
        // counts as well as the control's own geometry.
        rightmost = std::max({rightmost, p.control->geometry().right() + 1,
                              claimedPlaceOf(p.control, textRoomOf(p.control)).right() + 1});
    }
    // With a drawn minimum width of 600, a left margin of 8 and a right edge at 640, the page asks
    // for 648; a right edge at 500 leaves it at 600. The height of 0 leaves the drawn minimum
    // height in force.
    setMinimumSize(m_drawnMinimum->expandedTo(QSize(rightmost + margin, 0)));
}

} // namespace qorzul
