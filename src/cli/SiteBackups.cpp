/*
 * Passes a site command's unit images to the automatic backups and reports a failure on the error
 * stream instead of returning it.
 */
#include "cli/SiteBackups.h"

#include "transfer/SiteTransfers.h"

#include <QCoreApplication>

#include <ostream>

namespace qorzul {

SiteBackups::SiteBackups(std::ostream& err)
    : m_err(err) {
    // The program's folder is the application "qorzul"'s.
    QCoreApplication::setApplicationName(QStringLiteral("qorzul"));
    // Built here and not in the initializer list, so that the application name is already set when
    // Backups is constructed.
    m_backups.emplace();
}

std::string SiteBackups::save(const ConfigImage& image, Backups::Direction direction,
                              const UnitAddress& address) {
    const Message failed = m_backups->saveForTransfer(
        image, direction, QString::fromStdString(SiteTransfers::addressText(address)));
    if (!failed.empty())
        m_err << "qorzul-cli: " << failed.english() << "\n";
    return m_backups->lastSaved().toStdString();
}

} // namespace qorzul
