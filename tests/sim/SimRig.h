#pragma once

// Shared by the virtual unit's tests: recognisable images and the program's own link, read and
// write on a fake port and a virtual clock, wired to a UnitModel.

#include "sim/SimOptions.h"
#include "sim/UnitModel.h"
#include "support/FakeSerialPort.h"
#include "support/VirtualClock.h"
#include "transfer/ReadConfiguration.h"
#include "transfer/WriteConfiguration.h"

#include <QStringList>

namespace qorzul {

// The simulator's command line read from a test's list of arguments.
inline bool parseSimArguments(const QStringList& args, SimOptions& options, std::string& error) {
    std::vector<std::string> list;
    for (const QString& a : args)
        list.push_back(a.toStdString());
    return parseSimOptions(list, options, error);
}

// An image whose bytes follow no pattern the unit could take for another, with 13s and 254s in
// the camera titles, tables and system block, and each record's fixed pairs in place. A byte
// 254 is never followed by a 2: the line cannot carry that pair.
inline ConfigImage PatternedImage(unsigned seed) {
    std::uint32_t state = seed * 2654435761u + 1;
    auto random = [&] {
        state = state * 1664525u + 1013904223u; // a plain linear congruential generator
        return Byte(state >> 24);
    };
    auto fill = [&](auto& bytes) {
        for (Byte& b : bytes)
            b = random();
    };
    auto unblur = [](auto& bytes, bool keepFixedPairs = false) {
        for (std::size_t i = 1; i < bytes.size(); ++i)
            if (bytes[i - 1] == 254 && bytes[i] == 2 && !(keepFixedPairs && (i == 25 || i == 136)))
                bytes[i] = 3;
    };
    ConfigImage image;
    for (auto& record : image.CamData) {
        fill(record);
        record[5] = 13;
        record[6] = 254;
        record[24] = record[135] = 254;
        record[25] = record[136] = 2;
        unblur(record, true);
    }
    for (auto& table : image.SeqTable)
        fill(table);
    for (auto& table : image.DispTable)
        fill(table);
    fill(image.SysData);
    image.SeqTable[1][15] = 13;
    image.DispTable[6][0] = 254;
    image.SysData[0] = 13;
    image.SysData[100] = 254;
    for (auto& table : image.SeqTable)
        unblur(table);
    for (auto& table : image.DispTable)
        unblur(table);
    unblur(image.SysData);
    return image;
}

// Where two images differ over every byte a read carries: "camera index 3 byte 7", ...
inline QStringList ReadableDifferences(const ConfigImage& a, const ConfigImage& b) {
    QStringList out;
    for (int c = 0; c < kCameraCount; ++c)
        for (int k = 0; k < 134; ++k)
            if (k != 24 && k != 25 && a.CamData[c][k] != b.CamData[c][k])
                out << QString("camera index %1 byte %2").arg(c).arg(k);
    for (int t = 0; t < kSeqTableCount; ++t)
        if (a.SeqTable[t] != b.SeqTable[t])
            out << QString("SeqTable%1").arg(t + 1);
    for (int t = 0; t < kDispTableCount; ++t)
        if (a.DispTable[t] != b.DispTable[t])
            out << QString("DispTable%1").arg(t + 1);
    for (int i = 0; i < kSysDataSize; ++i)
        if (a.SysData[i] != b.SysData[i])
            out << QString("SysData %1").arg(i);
    return out;
}

// The program's side on port 1. With a unit, every byte the program writes reaches it as it
// leaves, and its replies arrive at the port after their delay in virtual time.
struct SimRig {
    ModeSettings mode;
    VirtualClock clock;
    FakePorts ports{clock};
    SerialLink link{mode, ports.factory(), clock};
    TransferObserver observer;

    explicit SimRig(UnitModel* unit = nullptr, const std::string& firmware = "338") {
        mode.UnitId = {'0', '0', '0'};
        mode.FirmwareRevision = firmware;
        link.OpenPort(1, "1200");
        if (!unit)
            return;
        const Byte carriageReturn = 13;
        unit->receive(std::span(&carriageReturn, 1));
        ports[1].onFrame([this, unit, carriageReturn](const Bytes& body) {
            std::vector<UnitEvent> events = unit->receive(body);
            for (UnitEvent& e : unit->receive(std::span(&carriageReturn, 1)))
                events.push_back(std::move(e));
            for (const UnitEvent& e : events)
                if (e.kind == UnitEvent::Kind::Reply)
                    ports[1].arrive(e.bytes, e.delay);
        });
    }

    TransferResult write(const ConfigImage& image) {
        return writeConfiguration(link, mode, image, {}, observer);
    }
    TransferResult read(ConfigImage& image) {
        return readConfiguration(link, mode, image, {}, observer);
    }
};

} // namespace qorzul
