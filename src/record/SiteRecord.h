#pragma once

#include "files/FileIo.h"
#include "files/SiteChecks.h"
#include "files/SiteFile.h"
#include "image/ConfigImage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageSize>

#include <filesystem>
#include <vector>

namespace qorzul {

// The record of a whole site, to hand over: a first page listing the units (address, name,
// model, video standard, when each was last checked and what the check found), then each unit's
// configuration record as a single unit's is laid out, with the unit's name in its header.
// qorzul-cli site report and the program's Units window both print it.
class SiteRecord {
    Q_DECLARE_TR_FUNCTIONS(SiteRecord)

public:
    struct Unit {
        SiteUnit unit;
        ConfigImage image; // what its settings file holds
    };
    SiteRecord(SiteFile site, std::vector<Unit> units, SiteChecks checks, QPageSize pageSize,
               QDateTime printed = QDateTime::currentDateTime());

    // The pages: the list of units and each unit's record.
    int pageCount() const;
    // The PDF, replacing the file only once it is whole.
    FileResult writePdf(const std::filesystem::path& path) const;
    QByteArray pdf() const;

private:
    SiteFile m_site;
    std::vector<Unit> m_units;
    SiteChecks m_checks;
    QPageSize m_pageSize;
    QDateTime m_printed;
};

} // namespace qorzul
