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
    // count random bytes.
    std::vector<Byte> next(std::size_t count) {
        std::vector<Byte> bytes(count);
        for (Byte& b : bytes)
            b = Byte(m_engine() & 0xFF);
        return bytes;
    }

private:
    std::minstd_rand m_engine{20261216};
};

} // namespace qorzul
