#pragma once

#include "image/ConfigImage.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileIo.h"

namespace qorzul {

// A settings file: one decimal byte per line, in this order: CamData camera 0..15 bytes 0..137,
// SeqTable1..4, DispTable1..7 (entries 0..15 each), SysData 0..100.
inline constexpr int kSettingsValueCount = 2485;
inline constexpr int kSettingsSeqFirst = kCameraCount * kCameraRecordSize; // 2208
inline constexpr int kSettingsDispFirst = kSettingsSeqFirst + kSeqTableCount * kTableSize;
inline constexpr int kSettingsSysFirst = kSettingsDispFirst + kDispTableCount * kTableSize;
// A file written by the program is about 15 KB; anything far larger is not read into memory.
inline constexpr std::size_t kSettingsFileSizeLimit = 1024 * 1024;

std::vector<Byte> imageToSettingsValues(const ConfigImage& image);
// Stores kSettingsValueCount values straight into the tables (no setters: bDataChanged, the
// refresh guard and the zone copies are left alone). Values of any other count store nothing and
// give false.
bool ApplySettingsValues(const std::vector<Byte>& values, ConfigImage& image);

// The file's text: each value as a space, its digits, a space and CR LF.
std::string settingsText(const ConfigImage& image);

struct SettingsReadResult {
    std::vector<Byte> values; // kSettingsValueCount values when ok
    // The 1-based line at fault; 0 for a fault of the whole file (empty, too large, unreadable).
    int line = 0;
    Message message; // for the user; empty when ok
    bool ok() const { return message.empty(); }
};

// Strict reading: exactly kSettingsValueCount lines (a line end after the last one makes no
// extra line; CR LF or LF), each a whole number 0..255 between optional blanks, an empty line
// counting as 0. Anything else is refused with the first line at fault.
SettingsReadResult parseSettingsText(std::string_view text);
SettingsReadResult readSettingsFile(const std::filesystem::path& path);

// Writes the image as a settings file, replacing the target only once the new file is whole.
FileResult WriteSettingsFile(const std::filesystem::path& path, const ConfigImage& image);
// As WriteSettingsFile, for a file the program names itself inside a folder the user chose: a
// symbolic link there that leads out of the folder is refused (replaceFileInFolder).
FileResult writeSettingsFileInFolder(const std::filesystem::path& folder,
                                     const std::filesystem::path& name, const ConfigImage& image);

} // namespace qorzul
