#pragma once

#include "image/FactoryDefaults.h"
#include "support/FakeSerialPort.h"
#include "support/PacedUnit.h"

#include <QStringList>

namespace qorzul {

// A unit on the fake port: it answers the requests from what it holds and takes the camera
// stores it is sent, unless told to drop them.
struct FakeUnit {
    ConfigImage held = factoryDefaultsImage("16VK", true, clockFieldsFrom(2024, 3, 5, 23, 5));
    bool dropStores = false;
    QStringList frames; // "0E02", "3500 2", ...

    static Bytes unescaped(const Bytes& body) {
        Bytes out;
        for (std::size_t i = 0; i < body.size(); ++i) {
            const bool pair = body[i] == 0xFE && i + 1 < body.size() && body[i + 1] == 0x02;
            out.push_back(pair ? 13 : body[i]);
            i += pair ? 1 : 0;
        }
        return out;
    }

    Bytes answer(const Bytes& line) {
        const Bytes body = unescaped(line);
        const std::string code(body.begin() + 4, body.begin() + 8);
        if (code == "3500") {
            const int c = body[9];
            frames << QStringLiteral("3500 %1").arg(c);
            const Bytes data(body.begin() + 10, body.end()); // the fixed pairs as one 13 each
            if (!dropStores) {
                std::copy(data.begin(), data.begin() + 24, held.CamData[c].begin());
                std::copy(data.begin() + 25, data.begin() + 133, held.CamData[c].begin() + 26);
            }
            return {};
        }
        frames << QString::fromStdString(code);
        return unitReplyFor(held, body);
    }

    void attach(FakeSerialPort& port) {
        port.onFrame([this, &port](const Bytes& body) { port.arrive(answer(body)); });
    }
};

} // namespace qorzul
