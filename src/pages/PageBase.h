#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"
#include "pages/PageBinding.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;

namespace qorzul {

class SpinTextPair;

// What every editor page shares: the image it reads and writes through the setters, the mode
// values, the refresh guard, and small builders so that a page is made from short tables of
// names, captions, items and ranges instead of long runs of near-identical lines.
class PageBase : public QWidget {
    Q_OBJECT

public:
    PageBase(ConfigImage& image, ModeSettings& mode, QWidget* parent = nullptr);

    ConfigImage& image() const { return m_image; }
    ModeSettings& mode() const { return m_mode; }
    bool isNineCamera() const { return isNineCameraModel(m_mode); }

    // Held while a page shows the image in its controls: the page stores nothing, and
    // bRefreshing is set, so that the handlers of the other pages that honour it store nothing
    // either. Restores both as they were on the way out, so a refresh run inside another one does
    // not end the outer one's protection early.
    class RefreshGuard {
    public:
        explicit RefreshGuard(PageBase& page);
        ~RefreshGuard();
        RefreshGuard(const RefreshGuard&) = delete;
        RefreshGuard& operator=(const RefreshGuard&) = delete;

    private:
        PageBase& m_page;
        bool m_previousFlag;
        bool m_previousShowing;
    };
    // The page is showing the image: a change of its controls is no edit.
    bool showingImage() const { return m_showing; }

    // "cmbSeqCam", 3 -> "cmbSeqCam(3)": the objectName of an element of a control array.
    static QString indexedName(const QString& base, int index);
    // The index an element name carries: "cmbSeqCam(3)" -> 3; -1 when it carries none.
    static int indexOfName(const QString& name);
    // Positions are given in twips; 15 twips are one pixel at 96 dpi.
    static int twips(int value) { return value / 15; }

    // Empties a list and adds the items in order, leaving it without a selection and running no
    // handler.
    static void fillList(QComboBox* list, const QStringList& items);
    // A caption or list of items of the shared page texts (a setting's caption and items in the
    // catalog are those too), in the program's language.
    static QString text(std::string_view caption);
    static QStringList itemsOf(std::span<const std::string_view> items);
    // Items "CAM-01" .. "CAM-<count>".
    static QStringList cameraItems(int count);
    // The eleven day codes' items of every timer's day list.
    static QStringList dayItems();

    // Which copy of a region a page shows now: the camera (-1 for SysData) and the timer.
    struct Location {
        int camera = -1;
        int timer = 1;
    };

    // The names a screen reader announces. A label captions the list, box or text it stands
    // beside as its buddy; a spinner/text pair takes the caption as a name of its own, as does a
    // control that shares its label with others ("Time, hour").
    static void captionBy(QLabel* label, QWidget* control);
    static void nameControl(QWidget* control, const QString& name);
    // "Time", "hour" -> "Time, hour": a control named by a shared caption and its own part.
    static QString partName(const QString& caption, const QString& part) {
        return tr("%1, %2", "a control's name: the caption it shares, then its own part")
            .arg(caption.trimmed(), part);
    }

    // Sets the order in which Tab visits the page's controls to the order the page reads: by
    // their tops, and the controls of one row (tops within a few pixels) from left to right.
    // Runs whenever the page is shown, so that the order follows the places the layout gave.
    void orderTabsByReading();

    // The settings the page's controls show and store, as their bindings name them.
    const std::vector<const CatalogEntry*>& boundSettings() const { return m_boundSettings; }

    struct PairSpec {
        const char* name; // "Day" for txtDay / udnDay
        int minimum;
        int maximum;
        int initial;
    };
    // The pair that shows byte `part` of `setting` (or the whole setting): the values the catalog
    // gives it, starting at what a new unit holds.
    static PairSpec pairFor(const char* name, const CatalogEntry& setting, int part = 0);

signals:
    // A control's handler has stored the operator's change (it may have changed no byte):
    // `control` is the control changed, or nothing when the page does not say. Showing the image
    // stores nothing and tells nothing.
    void stored(QWidget* control);

protected:
    void showEvent(QShowEvent* event) override;

    // The page says where its regions are; nothing while it shows none. The base knows only
    // Region::System.
    virtual std::optional<Location> locate(Region region) const;

    // Makes each field of `bindings` store when its control changes, as its row says; a field
    // that stores with its group runs `storeGroup` instead.
    void connectBindings(const Bindings& bindings, const std::function<void()>& storeGroup = {});
    // The refresh: every field and bit group shows its bytes and every step runs, top to bottom;
    // nothing is stored.
    void showBindings(const Bindings& bindings);
    // Stores every field and bit group of `bindings` from what its controls show (a group's
    // store).
    void storeBindings(const Bindings& bindings);
    void showField(const Field& field);
    void storeField(const Field& field);
    void showBitGroup(const BitGroup& group);
    void storeBitGroup(const BitGroup& group);

    // A value a text box shows, as the byte the image stores; every path that fills these boxes
    // keeps them within 0..255, a larger or negative number is held at the nearer end.
    static Byte byteOf(long long value);

    // The sixteen camera lists of the sequence and display pages: four rows of four, list i in
    // row i div 4, column i mod 4, each named base(i); a screen reader names each by `caption`
    // and its place ("Sequence step, row 1, column 2").
    using CameraLists = std::array<QComboBox*, 16>;
    QGridLayout* makeCameraGrid(const QString& base, const QString& caption, CameraLists& lists);
    // Fills every list with the model's cameras and enables it; on the nine-camera model
    // disables the lists outside the upper left three by three.
    static void layoutCameraLists(const CameraLists& lists, bool nineCamera);

    // A non-editable list with its items, in order, and no item selected.
    QComboBox* makeList(const QString& name, const QStringList& items, QWidget* parent);
    QComboBox* makeList(const QString& name, const QStringList& items) {
        return makeList(name, items, this);
    }
    SpinTextPair* makePair(const PairSpec& shape, QWidget* parent);
    SpinTextPair* makePair(const PairSpec& shape) { return makePair(shape, this); }
    QLabel* makeLabel(const QString& caption, QWidget* parent);
    QLabel* makeLabel(const QString& caption) { return makeLabel(caption, this); }

    // Absolute placement for pages laid out in twips. The place given is the control's when every
    // text fits as the page was drawn; makeRoom moves it right where a text in the program's
    // language needs more room.
    void placeAt(QWidget* widget, int leftTwips, int topTwips);
    QLabel* placeLabel(const QString& caption, int leftTwips, int topTwips);

    // Gives every caption and list item of the page the room its text needs, in whatever language
    // the page shows: a list grows to its widest item; on a page that places its controls itself,
    // a control whose text runs into a control to its right, or is run into by one to its left,
    // pushes that control's column rightwards across the whole page, so that columns stay columns
    // (controls that touch, as a date's fields do, move together); the page's minimum size grows
    // with them. Where every text fits as drawn nothing moves. Runs when the page is polished and
    // each time it is shown; a page that changes a caption or a place while shown runs it again.
    void makeRoom();

    bool event(QEvent* event) override;

private:
    // Byte `part` of a setting where the page shows its region, and its store through the
    // setter; nothing while the page shows no such region.
    std::optional<Byte> byteAt(const CatalogEntry& setting, int part = 0) const;
    void storeByte(const CatalogEntry& setting, int part, Byte value);
    // The bits of its byte a setting takes at the copy of its region shown now.
    Byte maskOf(const CatalogEntry& setting) const;
    // The list item a field's byte stands for, when one does.
    static std::optional<int> itemOf(const Field& field, Byte byte);
    // The field's share of its packed byte, from what its control shows.
    static Byte packedBits(const Field& field, Byte mask);
    void storeTitle(const Field& field);
    void connectField(const Field& field, const std::function<void()>& changed);

    // Lists that are narrower than their widest item grow; a list a layout places gets the
    // minimum width instead.
    void growLists();
    // The places of a page without a layout, as makeRoom finds them.
    void placeWithRoom();

    ConfigImage& m_image;
    ModeSettings& m_mode;
    bool m_showing = false;
    // Where each control of a page without a layout stands when every text fits, in pixels, and
    // the width the page fixed for it (0 where it fixed none), as makeRoom first finds it; a
    // control placed without placeAt is taken where it stood when first seen.
    struct Drawn {
        QPointer<QWidget> control;
        QPoint at;
        std::optional<int> fixedWidth;
    };
    std::vector<Drawn> m_drawn;
    // The page's own minimum size, before any text asked for more.
    std::optional<QSize> m_drawnMinimum;
    std::vector<const CatalogEntry*> m_boundSettings;
};

} // namespace qorzul
