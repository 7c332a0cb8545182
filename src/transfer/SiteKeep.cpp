/*
 * Builds the image each unit should hold when one configuration goes to a whole site, with chosen
 * settings left as the unit's own file has them. keeps() matches a setting's name against the keep
 * list; check() uses it to refuse an item that matches nothing, and forUnit() to pick which
 * differences to take back.
 */
#include "transfer/SiteKeep.h"

#include "link/PortNames.h"

#include "image/CompareRows.h"
#include "image/FactoryDefaults.h"
#include "image/NamedSettings.h"
#include "transfer/SiteCheck.h"

namespace qorzul {

bool SiteKeep::keeps(const std::vector<std::string>& keep, const std::string& name) {
    for (const std::string& item : keep) {
        // The added dot makes the match end at a whole part: "camera0" does not take
        // "camera03.title".
        if (name == item || name.rfind(item + ".", 0) == 0)
            return true;
        // "title" is every camera's title: the part after "cameraNN.".
        const std::size_t dot = name.find('.');
        if (item.find('.') == std::string::npos && dot != std::string::npos &&
            name.rfind("camera", 0) == 0 && name.substr(dot + 1) == item)
            return true;
    }
    return false;
}

Message SiteKeep::check(const std::vector<std::string>& keep) {
    // Only the setting names of this factory image are used, so its values and date do not matter.
    const std::vector<Setting> all =
        NamedSettings::of(factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 1, 1, 0, 0)));
    for (const std::string& item : keep) {
        bool named = false;
        for (const Setting& setting : all)
            named = named || keeps({item}, setting.name);
        if (!named)
            return Message(QORZUL_TEXT("SiteKeep",
                                       "%1 names no setting: give names as qorzul-cli show prints "
                                       "them (camera03.title, system.language), a camera's "
                                       "setting for every camera (title), or the start of names "
                                       "up to a dot (camera03)."),
                           {quotedText(item)});
    }
    return {};
}

ConfigImage SiteKeep::forUnit(const ConfigImage& configuration, const ConfigImage& unitFile,
                              const std::vector<std::string>& keep) {
    ConfigImage image = configuration;
    // The rows are worked out before the first edit, so changing image inside the loop does not
    // disturb them.
    for (const CompareRow& row : CompareRows::between(image, unitFile))
        if (keeps(keep, row.name))
            ByteEdit::applyAll(row.take, image);
    SiteCheck::takeClock(unitFile, image);
    return image;
}

} // namespace qorzul
