#pragma once

// Reads a saved line trace back: the bytes of the pieces of some kinds, in the order they stand.

#include "link/SerialPort.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qorzul::test {

// The bytes of every piece whose kind is one of kinds ("sent", "received", "discarded"), its
// continuation lines included.
inline Bytes traceBytes(const QString& text, const QStringList& kinds) {
    static const QRegularExpression piece(
        QStringLiteral("^\\s*\\d+\\.\\d{3} (\\w+)\\s+\\(\\d+ bytes?\\):((?: [0-9A-F]{2})*)$"));
    static const QRegularExpression more(QStringLiteral("^\\s+((?:[0-9A-F]{2} ?)+)$"));
    Bytes bytes;
    bool taking = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString hex;
        if (const auto m = piece.match(line); m.hasMatch()) {
            taking = kinds.contains(m.captured(1));
            hex = m.captured(2);
        } else if (const auto c = more.match(line); c.hasMatch()) {
            hex = c.captured(1);
        } else {
            taking = false;
        }
        if (!taking)
            continue;
        for (const QString& digits : hex.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            bytes.push_back(std::uint8_t(digits.toUInt(nullptr, 16)));
    }
    return bytes;
}

} // namespace qorzul::test
