#pragma once

#include "image/ConfigImage.h"

#include <cstddef>
#include <random>
#include <vector>

namespace qorzul {

// Random bytes for the garbage and flood faults: the same series every run, so that a failure
// seen once can be seen again.
class NoiseSource {
public:
    // count bytes, never starting with "=", so that no garbage can pass for a reply's start.
    std::vector<Byte> Next(std::size_t count) {
        std::vector<Byte> bytes(count);
        for (Byte& b : bytes)
            b = Byte(m_engine() & 0xFF);
        if (!bytes.empty() && bytes.front() == '=')
            bytes.front() = '?';
        return bytes;
    }

private:
    std::minstd_rand m_engine{20261216};
};

} // namespace qorzul
