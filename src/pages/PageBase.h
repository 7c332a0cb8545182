#pragma once

#include "image/ConfigImage.h"
#include "image/ModeSettings.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

class QComboBox;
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
    bool isNineCamera() const;

    // Sets bRefreshing while a page fills its controls from the image, so that the handlers
    // that honour it store nothing. Restores the previous value on the way out, so a refresh
    // run inside another one does not end the outer one's protection early.
    class RefreshGuard {
    public:
        explicit RefreshGuard(ConfigImage& image);
        ~RefreshGuard();
        RefreshGuard(const RefreshGuard&) = delete;
        RefreshGuard& operator=(const RefreshGuard&) = delete;

    private:
        ConfigImage& m_image;
        bool m_previous;
    };

    // "cmbSeqCam", 3 -> "cmbSeqCam(3)": the objectName of an element of a control array.
    static QString indexedName(const QString& base, int index);
    // The index an element name carries: "cmbSeqCam(3)" -> 3; -1 when it carries none.
    static int indexOfName(const QString& name);
    // Positions are given in twips; 15 twips are one pixel at 96 dpi.
    static int twips(int value) { return value / 15; }

    // Empties a list and adds the items in order, leaving it without a selection and running no
    // handler.
    static void fillList(QComboBox* list, const QStringList& items);
    // Items "CAM-01" .. "CAM-<count>".
    static QStringList cameraItems(int count);

    struct PairSpec {
        const char* name; // "Day" for txtDay / udnDay
        int minimum;
        int maximum;
        int initial;
    };

protected:
    // A non-editable list with its items, in order, and no item selected.
    QComboBox* makeList(const QString& name, const QStringList& items, QWidget* parent);
    QComboBox* makeList(const QString& name, const QStringList& items) {
        return makeList(name, items, this);
    }
    SpinTextPair* makePair(const PairSpec& spec, QWidget* parent);
    SpinTextPair* makePair(const PairSpec& spec) { return makePair(spec, this); }
    QLabel* makeLabel(const QString& caption, QWidget* parent);
    QLabel* makeLabel(const QString& caption) { return makeLabel(caption, this); }

    // Absolute placement for pages laid out in twips.
    static void placeAt(QWidget* widget, int leftTwips, int topTwips);
    QLabel* placeLabel(const QString& caption, int leftTwips, int topTwips);

private:
    ConfigImage& m_image;
    ModeSettings& m_mode;
};

} // namespace qorzul
