/*
 * Decides what a single unit is sent: nothing if its file disagrees with the configuration on
 * model or video standard, otherwise either the differing frames or all of them. Nothing is
 * transmitted here.
 */
#include "transfer/SiteApply.h"

#include "transfer/SiteCheck.h"
#include "transfer/SiteKeep.h"

namespace qorzul {

namespace {

std::string videoName(const ConfigImage& image) {
    return SiteCheck::isNtsc(image) ? "NTSC" : "PAL";
}

} // namespace

// A refused result also has whole false and would describe its default plan, so check refused
// first.
Message UnitApply::framesText() const {
    return whole ? Message(QORZUL_TEXT("SiteApply", "the whole configuration")) : plan.framesText();
}

UnitApply SiteApply::plan(const ConfigImage& configuration, const std::string& source,
                          const ConfigImage& unitFile, const std::vector<std::string>& keep,
                          bool proven, const std::string& firmwareRevision) {
    UnitApply apply;
    if (SiteCheck::modelOf(unitFile) != SiteCheck::modelOf(configuration) ||
        SiteCheck::isNtsc(unitFile) != SiteCheck::isNtsc(configuration)) {
        apply.refused = true;
        apply.refusal = Message(QORZUL_TEXT("SiteApply", "the unit is a QOR-%1 in %2, %3 is for a "
                                                         "QOR-%4 in %5"),
                                {SiteCheck::modelOf(unitFile), videoName(unitFile), source,
                                 SiteCheck::modelOf(configuration), videoName(configuration)});
        return apply;
    }
    // Merge the kept settings before planning: both plans are built from the target, so a kept
    // setting does not count as a difference from the unit's file.
    apply.target = SiteKeep::forUnit(configuration, unitFile, keep);
    apply.whole = !proven;
    // Without proof, a comparison could omit a frame where the file matches the target but the
    // unit itself does not.
    apply.plan = proven ? ChangePlan::between(unitFile, apply.target, firmwareRevision)
                        : ChangePlan::whole(apply.target, firmwareRevision);
    return apply;
}

} // namespace qorzul
