#pragma once

#include "image/FactoryDefaults.h"

#include <cstdio>
#include <cstdlib>

// A broken promise found by a fuzz target: say which one and stop, so libFuzzer keeps the input.
#define FUZZ_REQUIRE(condition, what)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "broken: %s (%s)\n", what, #condition);                           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// A new unit's settings at a fixed moment: the image a target starts from.
inline const qorzul::ConfigImage& FuzzStartImage() {
    static const qorzul::ConfigImage image =
        qorzul::factoryDefaultsImage("16VK", true, qorzul::clockFieldsFrom(2024, 3, 5, 23, 5));
    return image;
}
