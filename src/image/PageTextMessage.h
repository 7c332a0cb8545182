#pragma once

#include "text/Message.h"

#include <string_view>

namespace qorzul {

// A caption or list item of the pages' shared texts (PageTexts.h and the settings catalog) as a
// value of a message: the program shows it as the pages do, in its language under the context
// "PageTexts"; qorzul-cli prints it as it stands. For the catalog's own texts only: each one is
// kept for the program's life.
Message pageTextMessage(std::string_view text);

} // namespace qorzul
