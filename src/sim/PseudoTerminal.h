#pragma once

#include <string>

namespace qorzul {

// The unit's end of a pseudo-terminal. The other end, the device a serial program opens, stays
// open here too, so the unit's end never sees a hang-up between two programs' runs.
class PseudoTerminal {
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens a new pseudo-terminal, raw (no echo, no line editing, no translation of carriage
    // returns), the unit's end not blocking. Returns the reason on failure, empty on success.
    std::string open();
    int unitFd() const { return m_unitFd; }
    // The device side, held open here: its settings are those the program gave the line.
    int deviceFd() const { return m_deviceFd; }
    const std::string& devicePath() const { return m_devicePath; }

    // A program that ends without closing the device leaves it marked exclusive, and as this end
    // keeps the device open the mark would stay and lock every later program out. Clearing it
    // now and then lets the next program in.
    void clearExclusive();

    // Closes both ends and removes the link, as an adapter pulled out: the program that has the
    // device open is left with a line that is gone.
    void close();

    // Makes path a symlink to the device. An existing symlink is replaced; anything else at
    // path is left alone and refused. The link goes again when this object ends, unless it was
    // changed meanwhile. Returns the reason on failure, empty on success.
    std::string makeLink(const std::string& path);

private:
    int m_unitFd = -1;
    int m_deviceFd = -1;
    std::string m_devicePath;
    std::string m_linkPath;
};

} // namespace qorzul
