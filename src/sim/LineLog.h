#pragma once

#include "image/ConfigImage.h"

#include <chrono>
#include <cstdio>
#include <span>
#include <string>

namespace qorzul {

// What the unit's line went through, written to a file for tests and benchmarks (--line-log):
//
//     line 1200 8N1 flow none      the terminal's settings, at the start and at each change
//     rx 1234567 0D 0D 3D          bytes taken in one read, stamped in microseconds of the
//                                  steady clock, in hex
//
// The settings are those a program (or a serial server such as ser2net) gave the terminal, read
// from the device side that the simulator keeps open; they are looked at whenever the unit wakes,
// so they are current whenever bytes arrive.
class LineLog {
public:
    LineLog() = default;
    ~LineLog();
    LineLog(const LineLog&) = delete;
    LineLog& operator=(const LineLog&) = delete;

    // Returns the reason when the file cannot be made, empty on success.
    std::string open(const std::string& path);
    bool isOpen() const { return m_file != nullptr; }

    // Writes a line when the settings of the terminal behind deviceFd differ from the last ones.
    void noteSettings(int deviceFd);
    void noteReceived(std::chrono::steady_clock::time_point when, std::span<const Byte> bytes);

    // "1200 8N1 flow none", from the terminal behind fd; empty when they cannot be read.
    static std::string settingsText(int fd);

private:
    std::FILE* m_file = nullptr;
    std::string m_settings;
};

} // namespace qorzul
