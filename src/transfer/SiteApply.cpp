#include "transfer/SiteApply.h"

#include "transfer/SiteCheck.h"
#include "transfer/SiteKeep.h"

namespace qorzul {

namespace {

// "a QOR-16VK in NTSC".
std::string modelText(const ConfigImage& image) {
    return "a QOR-" + SiteCheck::modelOf(image) + " in " +
           (SiteCheck::isNtsc(image) ? "NTSC" : "PAL");
}

} // namespace

UnitApply SiteApply::plan(const ConfigImage& configuration, const std::string& source,
                          const ConfigImage& unitFile, const std::vector<std::string>& keep,
                          bool proven, const std::string& firmwareRevision) {
    UnitApply apply;
    if (SiteCheck::modelOf(unitFile) != SiteCheck::modelOf(configuration) ||
        SiteCheck::isNtsc(unitFile) != SiteCheck::isNtsc(configuration)) {
        apply.refused = true;
        apply.refusal = "the unit is " + modelText(unitFile) + ", " + source + " is for " +
                        modelText(configuration);
        return apply;
    }
    apply.target = SiteKeep::forUnit(configuration, unitFile, keep);
    apply.whole = !proven;
    apply.plan = proven ? ChangePlan::between(unitFile, apply.target, firmwareRevision)
                        : ChangePlan::whole(apply.target, firmwareRevision);
    return apply;
}

} // namespace qorzul
