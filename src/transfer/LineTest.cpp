/*
 * Tests the line by scanning the one address of the mode and passing what came to the report. The
 * answer is added first and the differences from what was expected after it, so the report reads
 * in that order. The check of the computer takes no link.
 */
#include "transfer/LineTest.h"

#include "link/NetworkAddress.h"
#include "link/PortEnvironment.h"
#include "link/Timing.h"
#include "transfer/SiteScan.h"

namespace qorzul {

bool LineTest::askUnit(SerialLink& link, ModeSettings& mode, const Expected& expected,
                       TransferObserver& observer, LineTestReport& report) {
    const ScanResult scanned = SiteScan::scan(link, mode, {mode.UnitId}, kReplyWait, observer);
    // A port failure is recorded instead of an answer, so it is not also reported as silence.
    if (scanned.result.ok)
        report.addAnswer(scanned.findings, link.lineEchoes());
    else
        report.addPortFailure(scanned.result.message);
    for (const ScanFinding& finding : scanned.findings)
        if (!finding.isFault())
            report.addModeDifference(finding, expected.model, expected.modelGiven, expected.isNtsc,
                                     expected.videoGiven);
    return scanned.result.ok;
}

void LineTest::checkComputer([[maybe_unused]] const std::string& device,
                             [[maybe_unused]] LineTestReport& report) {
#ifdef __linux__
    if (!device.empty() && !NetworkAddress::isNetworkName(device))
        report.addEnvironment(PortEnvironment().check(device));
#endif
}

} // namespace qorzul
