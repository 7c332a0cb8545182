#include "files/FileIo.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qorzul {

namespace fs = std::filesystem;

namespace {

// An errno value of our own for "not a regular file", which the system has no code for.
constexpr int kNotRegularFile = -1;

Message notRegularFile() {
    return Message(QORZUL_TEXT("FileIo", "it is not a regular file"));
}

// The few system calls that standard C++ lacks (exclusive create, flush to the device), behind
// one small seam per platform.
#ifdef _WIN32
int openForReading(const fs::path& path) {
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
int createNew(const fs::path& path) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long readSome(int fd, char* buffer, std::size_t size) {
    return _read(fd, buffer, unsigned(size));
}
long writeSome(int fd, const char* data, std::size_t size) {
    return _write(fd, data, unsigned(size));
}
int flushToDevice(int fd) {
    return _commit(fd);
}
int closeFile(int fd) {
    return _close(fd);
}
// Windows refuses to rename over a read-only file by itself.
bool mayReplace(const fs::path&) {
    return true;
}
void keepModeOf(const fs::path&, int) {}
void flushFolder(const fs::path&) {}
// Windows does not remove a file another program holds open, so a save still writing its
// temporary file keeps it without a lock.
void markInUse(int) {}
bool inUse(const fs::path&) {
    return false;
}
#else
// Opens without waiting, so that a FIFO chosen by mistake cannot hang the program; anything but
// a regular file is refused.
int openForReading(const fs::path& path) {
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
int createNew(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long readSome(int fd, char* buffer, std::size_t size) {
    return long(::read(fd, buffer, size));
}
long writeSome(int fd, const char* data, std::size_t size) {
    return long(::write(fd, data, size));
}
int flushToDevice(int fd) {
    return ::fsync(fd);
}
int closeFile(int fd) {
    return ::close(fd);
}
// A rename would replace a file the owner made read-only; honour the protection instead.
bool mayReplace(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}
// The new file keeps the permissions of the one it replaces.
void keepModeOf(const fs::path& target, int fd) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        (void)::fchmod(fd, st.st_mode & 07777);
}
// Makes the rename itself durable; a folder that cannot be flushed changes nothing.
void flushFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}
// A save holds a lock on its temporary file while it writes; the system drops the lock when the
// save ends, killed or not, so a lock still held means the file is not a leftover.
void markInUse(int fd) {
    (void)::flock(fd, LOCK_EX | LOCK_NB);
}
bool inUse(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true; // what cannot be looked at is left alone
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}
#endif

// Why a call failed: the system's own words, or ours where it has no code for it.
Message systemReason(int error) {
    if (error == kNotRegularFile)
        return notRegularFile();
    return Message(std::generic_category().message(error));
}

// what: a pattern with the file as %1 and the reason as %2.
FileResult failure(TextPattern what, const fs::path& path, const Message& reason) {
    return {false, Message(what, {displayName(path), reason})};
}

// A save's temporary file is ".qorzul-" eight hex digits "-" the attempt ".tmp".
constexpr std::string_view kTemporaryStart = ".qorzul-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr int kSaveAttempts = 16;

// A save writes its temporary file in well under a second; one untouched for a minute and not
// held by a save is what a save killed half-way left behind.
constexpr std::chrono::minutes kLeftoverAge{1};

// A name in the target's folder that no other save uses at the same moment.
fs::path temporaryName(const fs::path& target, int attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::array<char, 40> name{};
    std::snprintf(name.data(), name.size(), ".qorzul-%08x-%d.tmp",
                  unsigned(ticks) ^ (counter++ * 2654435761u), attempt);
    return target.parent_path() / name.data();
}

// Whether name is one temporaryName makes, and nothing else.
bool isTemporaryName(std::string_view name) {
    constexpr std::size_t kHexDigits = 8;
    if (!name.starts_with(kTemporaryStart) || !name.ends_with(kTemporaryEnd))
        return false;
    name.remove_prefix(kTemporaryStart.size());
    name.remove_suffix(kTemporaryEnd.size());
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (name.size() < kHexDigits + 2 || name[kHexDigits] != '-' ||
        !std::all_of(name.begin(), name.begin() + kHexDigits, isHex))
        return false;
    const std::string_view attempt = name.substr(kHexDigits + 1);
    int number = 0;
    const auto [end, error] =
        std::from_chars(attempt.data(), attempt.data() + attempt.size(), number);
    return error == std::errc() && end == attempt.data() + attempt.size() && number >= 0 &&
           number < kSaveAttempts && std::to_string(number) == attempt;
}

// Removes the temporary files that saves killed half-way left in folder: regular files with a
// save's temporary name only, untouched for a while and held by no save. Nothing else is
// touched, and a file that cannot be removed stays.
void removeLeftovers(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, ec);
    const auto oldest = fs::file_time_type::clock::now() - kLeftoverAge;
    for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
        const fs::path& path = entries->path();
        std::error_code ignored;
        if (!isTemporaryName(displayName(path.filename())) ||
            !fs::is_regular_file(fs::symlink_status(path, ignored)) ||
            fs::last_write_time(path, ignored) > oldest || ignored || inUse(path))
            continue;
        fs::remove(path, ignored);
    }
}

std::atomic<WriteCall> gWriteCall{writeSome};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = gWriteCall.load()(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

WriteCall replaceWriteCall(WriteCall call) {
    return gWriteCall.exchange(call ? call : writeSome);
}

std::string displayName(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

constexpr TextPattern kSave = QORZUL_TEXT("FileIo", "Cannot save \"%1\": %2");
// Links followed one after the other at most, as the system itself follows them.
constexpr int kLinkHops = 40;

// Replaces the file at target, the path a link at path leads to (path itself when it is none);
// messages name path.
FileResult replaceTarget(const fs::path& path, const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    // A missing target is a new file; the folder's own faults show when it is created.
    const fs::file_status status = fs::status(target, ec);
    if (status.type() != fs::file_type::not_found) {
        if (ec)
            return failure(kSave, path, ec.message());
        if (fs::is_directory(status))
            return failure(kSave, path, systemReason(EISDIR));
        if (!fs::is_regular_file(status))
            return failure(kSave, path, notRegularFile());
        if (!mayReplace(target))
            return failure(kSave, path, systemReason(errno));
    }

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kSaveAttempts && fd < 0; ++attempt) {
        temporary = temporaryName(target, attempt);
        fd = createNew(temporary);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failure(kSave, path, systemReason(errno));

    markInUse(fd);
    keepModeOf(target, fd);
    bool written = writeAll(fd, bytes) && flushToDevice(fd) == 0;
    int error = errno;
    if (closeFile(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) {
        fs::rename(temporary, target, ec);
        if (!ec) {
            flushFolder(target.parent_path());
            removeLeftovers(target.parent_path());
            return {true, {}};
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return failure(kSave, path, written ? Message(ec.message()) : systemReason(error));
}

} // namespace

FileResult replaceFileContents(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec)
            return failure(kSave, path, ec.message());
    }
    return replaceTarget(path, target, bytes);
}

FileResult replaceFileInFolder(const fs::path& folder, const fs::path& name,
                               std::string_view bytes) {
    const fs::path path = folder / name;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
        return replaceTarget(path, path, bytes);
    // Where the link leads, also when the file it names is not there yet: link by link, then
    // the folders on the way.
    fs::path target = path;
    for (int hop = 0; hop < kLinkHops && fs::is_symlink(fs::symlink_status(target, ec)); ++hop) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return failure(kSave, path, ec.message());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    target = fs::weakly_canonical(target, ec);
    if (ec)
        return failure(kSave, path, ec.message());
    const fs::path inside = fs::weakly_canonical(folder, ec);
    if (ec)
        return failure(kSave, path, ec.message());
    const fs::path relative = target.lexically_relative(inside);
    if (relative.empty() || *relative.begin() == "..")
        return failure(kSave, path,
                       Message(QORZUL_TEXT("FileIo", "it is a symbolic link to \"%1\", outside "
                                                     "the folder; it was left as it is"),
                               {displayName(target)}));
    return replaceTarget(path, target, bytes);
}

FileContents readFileUpTo(const fs::path& path, std::size_t limit) {
    constexpr TextPattern kRead = QORZUL_TEXT("FileIo", "Cannot read \"%1\": %2");
    FileContents contents;
    const int fd = openForReading(path);
    if (fd < 0) {
        contents.result =
            failure(QORZUL_TEXT("FileIo", "Cannot open \"%1\": %2"), path, systemReason(errno));
        return contents;
    }
    // Read one byte past the limit to tell a file of exactly the limit from a larger one;
    // devices and pipes without a size are bounded the same way.
    std::string bytes;
    std::array<char, 65536> buffer;
    for (;;) {
        const std::size_t want = std::min(buffer.size(), limit + 1 - bytes.size());
        const long got = readSome(fd, buffer.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            contents.result = failure(kRead, path, systemReason(errno));
            closeFile(fd);
            return contents;
        }
        if (got == 0)
            break;
        bytes.append(buffer.data(), std::size_t(got));
        if (bytes.size() > limit) {
            contents.tooLarge = true;
            contents.result = failure(kRead, path,
                                      Message(QORZUL_TEXT("FileIo", "it is larger than %1 bytes"),
                                              {std::to_string(limit)}));
            closeFile(fd);
            return contents;
        }
    }
    closeFile(fd);
    contents.bytes = std::move(bytes);
    contents.result.ok = true;
    return contents;
}

} // namespace qorzul
