#include "transfer/ReadConfiguration.h"

#include "image/CameraLayout.h"
#include "transfer/CommandSet.h"
#include "transfer/TransferMessages.h"

#include <optional>
#include <string>

namespace qorzul {

namespace {

const std::string kReadAgainAdvice = "Check the cable and the adapter, then read again.";

// The reply character at 1-based position p.
std::uint8_t at(const Bytes& reply, int position) {
    return reply[position - 1];
}

class Reader {
public:
    Reader(SerialLink& link, ModeSettings& mode, const UnitAddressSource& shown, ReplyWait wait)
        : m_link(link)
        , m_command(link, mode)
        , m_shown(shown)
        , m_wait(wait) {}

    // The reply to one request, or the failure that ended it.
    std::optional<Bytes> request(std::string_view code, const std::string& block, int length) {
        const bool replied = m_command.request(code, m_shown, m_wait, length);
        if (m_link.hasWriteError()) {
            m_failure = portWriteFailedMessage(m_link.writeError(), kReadAgainAdvice);
            return std::nullopt;
        }
        const Bytes& reply = m_link.ReceiveBuffer();
        if (!replied) {
            m_failure = "No reply from the unit for " + block + ". Check that the unit is on, " +
                        "that the cable leads to it and that the unit address is right.";
            return std::nullopt;
        }
        if (!replyHoldsEveryPosition(reply.size(), length)) {
            m_failure = "The reply from the unit for " + block + " was too short (" +
                        std::to_string(reply.size()) + " of " + std::to_string(length) +
                        " characters). Nothing of it was taken; read again.";
            return std::nullopt;
        }
        // A line that never stops sending fills the wait with more than the unit can send in it.
        if (reply.size() > static_cast<std::size_t>(kLongestReply)) {
            m_failure = "More came over the line for " + block + " than the unit sends (" +
                        std::to_string(reply.size()) + " characters where its reply holds " +
                        std::to_string(length) + "): something else keeps sending on the " +
                        "line. Nothing of it was taken; check what is connected, then read again.";
            return std::nullopt;
        }
        return reply;
    }

    TransferResult failure() const { return TransferResult::failure(m_failure); }

private:
    SerialLink& m_link;
    UnitCommand m_command;
    const UnitAddressSource& m_shown;
    ReplyWait m_wait;
    std::string m_failure;
};

void copyCamera(const Bytes& reply, CameraRecord& record) {
    // The reply holds the unit's copy of the record: the bytes before the first fixed pair, the
    // unit's 13 in its place (not used), then the bytes after it up to the last one read. The
    // fixed pairs and the bytes after the last one read keep their values.
    for (int k = 0; k < cam::kFirstFixedPair; ++k)
        record[k] = at(reply, kReplyDataStart + cam::unitByteOf(k));
    for (int k = cam::kFirstFixedPair + 2; k <= cam::kLastByteRead; ++k)
        record[k] = at(reply, kReplyDataStart + cam::unitByteOf(k));
}

void copyTable(const Bytes& reply, int tableNumber, Table& table) {
    const int first = kReplyDataStart + kTableSize * tableNumber;
    for (int i = 0; i < kTableSize; ++i)
        table[i] = at(reply, first + i);
}

void copyTables(const Bytes& reply, ConfigImage& image) {
    for (int t = 0; t < kSeqTableCount; ++t)
        copyTable(reply, kSeqTableNumbers[t], image.SeqTable[t]);
    for (int t = 0; t < kDispTableCount; ++t)
        copyTable(reply, kDispTableNumbers[t], image.DispTable[t]);
}

void copySystem(const Bytes& reply, ConfigImage& image) {
    for (int i = 0; i < kSysDataSize; ++i)
        image.SysData[i] = at(reply, kReplyDataStart + i);
}

struct Block {
    std::string_view code;
    const char* name;
    int length;
    void (*copy)(const Bytes& reply, ConfigImage& image);
    RefreshPoint refresh;
    int progress;
};
const Block kTablesBlock{kRequestTablesCode,   "the sequence and display tables",
                         kTablesReplyLength,   copyTables,
                         RefreshPoint::Tables, 80};
const Block kSystemBlock{kRequestSystemCode, "the system settings", kSystemReplyLength,
                         copySystem,         RefreshPoint::System,  100};

std::string cameraName(int c) {
    return "camera " + std::to_string(c + 1);
}

} // namespace

TransferResult readBlocks(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                          const UnitAddressSource& shown, TransferObserver& observer,
                          const UnitBlocks& blocks, ReplyWait wait) {
    if (!mode.LinkOpen)
        return TransferResult::failure(noPortOpenMessage("nothing was read from the unit"));
    if (const std::string lost = link.beginTransfer(); !lost.empty())
        return TransferResult::failure(lost);
    Reader reader(link, mode, shown, wait);
    const int count = blocks.count();
    int done = 0;
    observer.progress(10);
    const auto advance = [&] { observer.progress(10 + 90 * ++done / count); };
    for (int c = 0; c < kCameraCount; ++c) {
        if (!blocks.cameras[c])
            continue;
        const auto reply = reader.request(requestCameraCode(c), cameraName(c), kCameraReplyLength);
        if (!reply)
            return reader.failure();
        copyCamera(*reply, image.CamData[c]);
        advance();
    }
    for (const auto& [wanted, block] :
         {std::pair{blocks.tables, &kTablesBlock}, std::pair{blocks.system, &kSystemBlock}}) {
        if (!wanted)
            continue;
        const auto reply = reader.request(block->code, block->name, block->length);
        if (!reply)
            return reader.failure();
        block->copy(*reply, image);
        advance();
    }
    return TransferResult::success();
}

TransferResult readConfiguration(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                                 const UnitAddressSource& shown, TransferObserver& observer,
                                 ReplyWait wait) {
    if (!mode.LinkOpen)
        return TransferResult::failure(noPortOpenMessage("nothing was read from the unit"));
    if (const std::string lost = link.beginTransfer(); !lost.empty())
        return TransferResult::failure(lost);
    Reader reader(link, mode, shown, wait);
    observer.progress(10);

    for (int c = 0; c < kCameraCount; ++c) {
        const auto reply = reader.request(requestCameraCode(c), cameraName(c), kCameraReplyLength);
        if (!reply) {
            if (c > 0)
                observer.refresh(RefreshPoint::Cameras); // the cameras already read are shown
            return reader.failure();
        }
        copyCamera(*reply, image.CamData[c]);
        if (c % 4 == 3)
            observer.progress(20 + 10 * (c / 4));
    }
    observer.refresh(RefreshPoint::Cameras);
    observer.progress(70);

    for (const Block& block : {kTablesBlock, kSystemBlock}) {
        const auto reply = reader.request(block.code, block.name, block.length);
        if (!reply)
            return reader.failure();
        block.copy(*reply, image);
        observer.refresh(block.refresh);
        observer.progress(block.progress);
    }
    return TransferResult::success();
}

} // namespace qorzul
