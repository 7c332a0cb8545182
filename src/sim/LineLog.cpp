/*
 * Logs a serial line as text: its settings whenever they change, and the bytes received with their
 * arrival time. Once open() has set the file, noteSettings() gets the terminal's state as text
 * from settingsText() and writes it only if it differs from the last, while noteReceived() writes
 * one line per call. Without an open file both do nothing.
 */
#include "sim/LineLog.h"

#include <cerrno>
#include <cstring>
#include <termios.h>

namespace qorzul {

namespace {

int baudOf(speed_t speed) {
    // A speed_t is a platform code, not a rate, so it is looked up; a speed outside the table
    // gives 0.
    static const struct {
        speed_t code;
        int baud;
    } kSpeeds[] = {{B300, 300},     {B600, 600},      {B1200, 1200},   {B2400, 2400},
                   {B4800, 4800},   {B9600, 9600},    {B19200, 19200}, {B38400, 38400},
                   {B57600, 57600}, {B115200, 115200}};
    for (const auto& entry : kSpeeds)
        if (entry.code == speed)
            return entry.baud;
    return 0;
}

int dataBitsOf(tcflag_t flags) {
    switch (flags & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

} // namespace

LineLog::~LineLog() {
    if (m_file)
        std::fclose(m_file);
}

std::string LineLog::open(const std::string& path) {
    m_file = std::fopen(path.c_str(), "w");
    if (!m_file)
        return "cannot write the line log " + path + ": " + std::strerror(errno);
    // Line buffering passes each line on at its newline, so a reader can follow the log while the
    // program runs; it must be set before the first write.
    std::setvbuf(m_file, nullptr, _IOLBF, 0);
    return {};
}

std::string LineLog::settingsText(int fd) {
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return {};
    // PARODD means something only while PARENB is set, so PARENB is tested first.
    const char parity = !(settings.c_cflag & PARENB)  ? 'N'
                        : (settings.c_cflag & PARODD) ? 'O'
                                                      : 'E';
    const char* flow = (settings.c_cflag & CRTSCTS)          ? "rts/cts"
                       : (settings.c_iflag & (IXON | IXOFF)) ? "xon/xoff"
                                                             : "none";
    return std::to_string(baudOf(::cfgetospeed(&settings))) + " " +
           std::to_string(dataBitsOf(settings.c_cflag)) + parity +
           ((settings.c_cflag & CSTOPB) ? "2" : "1") + " flow " + flow;
}

void LineLog::noteSettings(int deviceFd) {
    if (!m_file || deviceFd < 0)
        return;
    const std::string now = settingsText(deviceFd);
    // A failed read keeps the last text, so the same settings read again later add no second line.
    if (now.empty() || now == m_settings)
        return;
    m_settings = now;
    std::fprintf(m_file, "line %s\n", now.c_str());
}

void LineLog::noteReceived(std::chrono::steady_clock::time_point when,
                           std::span<const Byte> bytes) {
    if (!m_file || bytes.empty())
        return;
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(when.time_since_epoch()).count();
    std::fprintf(m_file, "rx %lld", static_cast<long long>(micros));
    for (Byte b : bytes)
        std::fprintf(m_file, " %02X", b);
    std::fputc('\n', m_file);
}

} // namespace qorzul
