#pragma once

#include <functional>
#include <variant>
#include <vector>

class QWidget;

namespace qorzul {

// Which part of the image a field's bytes belong to. The page says where that part is now: the
// system bytes are always there; a camera's record, an alarm timer or a system timer only while
// the page shows one (a camera selected, a timer number in range).
enum class Region {
    System,             // SysData from byte 0
    Camera,             // the selected camera's record from byte 0
    AlarmTimer,         // the shown alarm timer of the selected camera's record
    SequenceTimer,      // the shown sequence timer in SysData
    FrameSwitcherTimer, // the shown frame switcher timer in SysData
};

// One byte, or a 16-bit pair stored low byte first.
enum class Width { Byte, Word };

// How the control shows its bytes.
enum class Encoding {
    Number,    // a spinner/text pair shows the number with at least two digits
    ListIndex, // a list selects item (value - listOffset); a value no item stands for leaves the
               // list as it is, and a list with no item selected stores nothing
};

// What the refresh guard (bRefreshing) stops when a control changes.
enum class Guard {
    None,  // the handler stores whatever runs it, a refresh too
    Store, // the control shows the change but stores nothing while a refresh runs
    All,   // while a refresh runs the control's handler does nothing, not even show
};

// When a field stores.
enum class StoreOn {
    Spinner,        // when the operator moves the spinner or picks an item
    SpinnerAndText, // also whenever its text changes, whoever changed it (the clock fields)
    Group,          // never alone: a change stores the whole group through the page's own step
};

// A control bound to bytes of the image: the same row stores the control's value and shows the
// bytes again, so the two directions cannot drift apart.
struct Field {
    QWidget* control; // SpinTextPair for Number, QComboBox for ListIndex
    Region region;
    int offset; // from the start of the region
    Width width = Width::Byte;
    Encoding encoding = Encoding::Number;
    int listOffset = 0; // ListIndex: the stored value of the first item
    Guard guard = Guard::None;
    StoreOn storeOn = StoreOn::Spinner;
};

// A refresh step that is not one plain field: packed flags, a title, the clock, a day code, the
// date-order swap, another page's fields. Named so the ordered list reads as the refresh does.
struct Step {
    const char* name;
    std::function<void()> run;
};

// One page's bindings in the order its refresh runs them.
using Binding = std::variant<Field, Step>;
using Bindings = std::vector<Binding>;

} // namespace qorzul
