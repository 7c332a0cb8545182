#pragma once

#include "image/ConfigImage.h"
#include "sim/UnitFaults.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace qorzul {

// The command line of qorzul-sim.
// One unit of a site: its address and where its settings come from.
struct SimUnit {
    std::array<Byte, 3> id{'0', '0', '0'};
    std::string imagePath; // empty: the factory defaults, as --image
};

struct SimOptions {
    std::string imagePath;   // empty: the factory defaults of a 16VK NTSC unit
    std::string savePath;    // empty: nothing saved at the end
    std::string linkPath;    // empty: no symlink to the device
    std::string lineLogPath; // empty: no log of the line's settings and received bytes
    bool trace = false;
    bool help = false;
    bool version = false;
    std::array<Byte, 3> unitId{'0', '0', '0'};
    // --unit: the units of a site on one terminal; empty: one unit, --unit-id and --image.
    std::vector<SimUnit> units;
    UnitFaults faults;
    // --line-rate: replies leave one character per character time of the line, each after
    // answerDelay (--answer-delay); --extra adds characters after the last position read, sent
    // after a silence of trailerPause (--trailer-pause).
    bool lineRate = false;
    std::chrono::milliseconds answerDelay{200};
    int extra = 0;
    std::chrono::milliseconds trailerPause{0};
    // --echo: the line gives back every byte the program sends, one character time later, as a
    // two-wire RS-485 adapter that keeps its receiver on while it sends.
    bool echo = false;
};

// Reads the arguments after the program name. On a bad argument returns false with the reason
// in error; options is then incomplete.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

const char* simUsage();

} // namespace qorzul
