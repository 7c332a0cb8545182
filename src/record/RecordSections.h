#pragma once

#include "image/ConfigImage.h"
#include "image/NamedSettings.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>

#include <set>
#include <vector>

namespace qorzul {

class RecordLayout;

// The sections of the record, each added to a layout as headings, tables, lines and drawn
// blocks: the system settings, the cameras, their zone grids, the sequences, the display layouts
// and the timers. The blocks keep their own copies of what they show. Its words are in the
// program's language: the pages' captions and items as the pages show them, its own headings.
class RecordSections {
    Q_DECLARE_TR_FUNCTIONS(RecordSections)

public:
    RecordSections(const ConfigImage& image, bool nineCamera, RecordLayout& layout);

    void addSystem();
    void addCameras();
    void addZones();
    void addSequences();
    void addDisplay();
    void addTimers();

    // A camera's zone grids: its block and the grids' rectangles relative to the block's top.
    struct ZoneBlock {
        std::size_t block = 0;
        QRectF activity;
        QRectF motion;
    };
    // One a camera, in camera order, once addZones has run.
    const std::vector<ZoneBlock>& zoneBlocks() const { return m_zoneBlocks; }
    // Cell `cell` (24 x row + column) of a grid drawn in `grid`.
    static QRectF cellRect(const QRectF& grid, int cell);

private:
    // A setting's value as the record shows it, and one byte of it; each marks the setting as
    // placed, so that a system setting no row names is still listed.
    QString setting(const CatalogEntry& entry, const Instance& at = {});
    // The value as `show` gives it, in English, for the record to tell values apart.
    std::string englishValue(const CatalogEntry& entry, const Instance& at = {});
    Byte byteOf(const CatalogEntry& entry, int part, const Instance& at = {});

    const ConfigImage& m_image; // read while the sections are added only
    bool m_nineCamera = false;
    int m_cameras = 16;
    RecordLayout& m_layout;
    std::set<const CatalogEntry*> m_placed;
    std::vector<ZoneBlock> m_zoneBlocks;
};

} // namespace qorzul
