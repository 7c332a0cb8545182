#pragma once

// Header only: the support library itself links no Qt.

#include "link/PortNames.h"

#include <QtGlobal>

namespace qorzul::test {

// Com1..Com4 lead to their usual devices again.
inline void ClearComVariables() {
    for (int port = 1; port <= 4; ++port)
        qunsetenv(comVariableName(port).c_str());
}

} // namespace qorzul::test
