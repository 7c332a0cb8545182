#pragma once

namespace qorzul {

// Where a text made to stand in a sentence stands: at its start, with a capital ("Camera 3"),
// or inside it ("camera 3").
enum class TextPlace { Start, Inside };

} // namespace qorzul
