#pragma once

#include "image/SettingsCatalog.h"

#include <functional>
#include <variant>
#include <vector>

class QWidget;

namespace qorzul {

// What a control's handler does while the shared refresh flag (bRefreshing) is set. Whatever
// this says, a page showing the image stores nothing.
enum class WhileRefreshing {
    StoresAnyway, // the flag is not looked at: a change stores
    ShowsOnly,    // the control shows the change, nothing is stored
    DoesNothing,  // the handler does nothing, not even show
};

// When a field stores.
enum class StoreOn {
    Change,       // when its control changes: a spinner moved, an item picked, a box checked, text
                  // edited
    ChangeOrText, // also whenever its text changes, whoever changed it (the clock fields, which
                  // the clock copy fills)
    Group,        // never alone: a change stores the whole group through the page's own step
};

// What a list shows for a stored value no item stands for.
enum class Unlisted {
    Keep,      // its previous choice
    FirstItem, // its first item
};

// A control bound to a setting of the catalog: the same row shows the setting's bytes and stores
// the control's value, so the two directions cannot drift apart. The page says where the
// setting's region is now (which camera, which timer). The control's kind says how it shows the
// setting: a SpinTextPair its number, a QComboBox its list item, a QCheckBox its bits, a
// QLineEdit its title.
struct Field {
    QWidget* control;
    const CatalogEntry* setting;
    int part = 0; // the byte of a run the control shows: the hour (1) of a time
    WhileRefreshing whileRefreshing = WhileRefreshing::StoresAnyway;
    StoreOn storeOn = StoreOn::Change;
    Unlisted unlisted = Unlisted::Keep;
};

// The fields packed into one byte, stored together. The refresh sets each control, in order,
// from the byte as it was when the refresh reached it; a control's change packs the byte again
// from every control of the group. When a list of the group cannot show its part of the byte,
// the refresh shows no part of it.
struct BitGroup {
    const char* name;
    std::vector<Field> bits;
    Byte packedBase = 0; // the bits a packed byte carries though no control shows them
};

// A refresh step that is not one setting: the model's name, the alarm-timer group, the zones.
// Named so the ordered list reads as the refresh does.
struct Step {
    const char* name;
    std::function<void()> run;
};

// One page's bindings in the order its refresh runs them.
using Binding = std::variant<Field, BitGroup, Step>;
using Bindings = std::vector<Binding>;

} // namespace qorzul
