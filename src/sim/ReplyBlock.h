#pragma once

#include <optional>
#include <string>

namespace qorzul {

// One of the blocks the unit answers for: a camera block, the tables or the system block.
struct ReplyBlock {
    enum class Kind { Camera, Tables, System };
    Kind kind = Kind::System;
    int camera = 0; // camera index 0..15, for Kind::Camera only

    static ReplyBlock cameraBlock(int index) { return {Kind::Camera, index}; }
    static ReplyBlock tablesBlock() { return {Kind::Tables, 0}; }
    static ReplyBlock systemBlock() { return {Kind::System, 0}; }

    // "camera 6" (the camera number a user sees, 1..16), "tables" or "system".
    std::string name() const;

    // Ordered for the fault maps. (No <=>: <compare> trips up Qt's moc in the tests.)
    bool operator<(const ReplyBlock& other) const {
        return kind != other.kind ? kind < other.kind : camera < other.camera;
    }
    bool operator==(const ReplyBlock& other) const = default;
};

// Reads the block names of the command line: "camera:N" with N 1..16, "tables", "system".
std::optional<ReplyBlock> parseReplyBlock(const std::string& text);

} // namespace qorzul
