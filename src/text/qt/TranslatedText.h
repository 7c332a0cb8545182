#pragma once

#include "text/Message.h"

#include <QString>

#include <string_view>

namespace qorzul {

// The program's words for a message made in the core: its pattern in the language the program
// runs in (English where a language lacks it), with each value put in, translated where it is a
// message itself.
QString translated(const Message& message);
QString translated(TextPattern pattern);
// A literal marked with QORZUL_NOOP under context, in the program's language.
QString translatedNoop(const char* context, std::string_view english);

} // namespace qorzul
