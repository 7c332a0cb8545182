#pragma once

#include "text/Message.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace qorzul {

// The outcome of a file operation: on failure a message that names the file and gives the
// system's reason.
struct FileResult {
    bool ok = false;
    Message message;
};

// The path as UTF-8 text, for messages.
std::string displayName(const std::filesystem::path& path);

// Replaces the file at path by bytes so that a reader sees either the old file whole or the new
// one whole: the bytes go to a new file in the same folder, are flushed to the device and only
// then renamed over the target. On any failure the new file is removed and the old one is left
// as it was. A target that exists must be a writable regular file (a link is followed). A save
// that succeeds also removes the temporary files that saves killed half-way left in the folder
// (its own kind of name only, untouched for a minute and held by no save).
FileResult replaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// As replaceFileContents, for a file the program names itself inside a folder the user chose
// ("unit-001.txt"): a symbolic link there that leads out of the folder is refused and left as it
// is, so that a planted link cannot make the program overwrite a file elsewhere. A link to a file
// inside the folder is followed.
FileResult replaceFileInFolder(const std::filesystem::path& folder,
                               const std::filesystem::path& name, std::string_view bytes);

struct FileContents {
    FileResult result;
    std::string bytes;     // at most the limit
    bool tooLarge = false; // the file holds more than the limit; bytes is then empty
};

// Reads a whole file of at most limit bytes; a larger file is not read into memory.
FileContents readFileUpTo(const std::filesystem::path& path, std::size_t limit);

// The call that writes a save's bytes: like the system's write, the count written or -1 with
// errno set. Tests put another in its place to make a device fill up part-way; nullptr puts the
// system's back. Returns the call it replaced.
using WriteCall = long (*)(int fd, const char* data, std::size_t size);
WriteCall replaceWriteCall(WriteCall call);

} // namespace qorzul
