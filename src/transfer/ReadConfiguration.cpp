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

// Takes the replies of one read. Every reply of a read holds the same number of characters past
// the last position its request reads: the count the first reply shows. The replies carry no
// checksum, so only two signs show that a unit sends characters late, where they would sit in
// front of a later reply and shift every position of it: characters that come after a reply was
// taken and before the next request is sent, and a reply whose count past the last position
// differs from the first one's. Either stops the read.
//
// A quick read takes its first reply with the full wait and learns that count from it; every
// later request then waits only until its reply holds as many characters. From a unit that
// keeps the count, that is the same reply the full wait takes.
class Reader {
public:
    Reader(SerialLink& link, ModeSettings& mode, const UnitAddressSource& shown, ReplyWait wait)
        : m_link(link)
        , m_command(link, mode)
        , m_shown(shown)
        , m_wait(wait) {}

    // The reply to one request, or the failure that ended it.
    std::optional<Bytes> request(std::string_view code, const std::string& block, int length) {
        const bool quick = m_wait == ReplyWait::Quick && m_pastLast.has_value();
        const bool replied =
            m_command.request(code, m_shown, quick ? ReplyWait::Quick : ReplyWait::Standard,
                              quick ? std::size_t(length) + *m_pastLast : 0);
        if (m_link.hasWriteError()) {
            m_failure = lineFailedMessage(m_link, kReadAgainAdvice);
            return std::nullopt;
        }
        // Before the first request the line holds whatever earlier commands left; that is stale.
        if (!m_lastBlock.empty() && m_command.staleCharacters() > 0) {
            m_failure = std::to_string(m_command.staleCharacters()) +
                        " characters came from the unit after its reply for " + m_lastBlock +
                        " was taken, while " + block + " was being asked for. The unit sends " +
                        "characters late, where they would shift the positions of the next " +
                        "reply, so the read stopped; nothing of " + block + " was taken. " +
                        kLateAdvice;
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
            const std::size_t dropped = m_link.droppedFromReceiveBuffer();
            const std::string came =
                dropped == 0 ? std::to_string(reply.size()) + " characters"
                             : std::to_string(reply.size() + dropped) +
                                   " characters, of which the port kept the first " +
                                   std::to_string(reply.size()) + " and dropped the rest,";
            m_failure = "More came over the line for " + block + " than the unit sends (" + came +
                        " where its reply holds " + std::to_string(length) +
                        "): something else keeps sending on the line. Nothing of it was taken; " +
                        "check what is connected, then read again.";
            return std::nullopt;
        }
        const std::size_t pastLast = reply.size() - std::size_t(length);
        if (m_pastLast && pastLast != *m_pastLast) {
            m_failure = "The reply from the unit for " + block + " held " +
                        std::to_string(pastLast) + " characters after the last position read, " +
                        "where the reply for " + m_firstBlock + " held " +
                        std::to_string(*m_pastLast) + ". Some of its characters came too late, " +
                        "or belong to another reply, so its positions cannot be trusted; " +
                        "nothing of it was taken. " + kLateAdvice;
            return std::nullopt;
        }
        if (!m_pastLast) {
            m_pastLast = pastLast;
            m_firstBlock = block;
        }
        m_lastBlock = block;
        return reply;
    }

    TransferResult failure() const { return TransferResult::failure(m_failure); }

private:
    static inline const std::string kLateAdvice =
        "Check that nothing else is connected to the line, then read again.";

    SerialLink& m_link;
    UnitCommand m_command;
    const UnitAddressSource& m_shown;
    ReplyWait m_wait;
    std::string m_failure;
    // What the first reply held past the last position its request reads, and its block.
    std::optional<std::size_t> m_pastLast;
    std::string m_firstBlock;
    // The block whose reply was taken last; empty before the first.
    std::string m_lastBlock;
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
        observer.blockStarts(cameraName(c));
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
        observer.blockStarts(block->name);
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
        observer.blockStarts(cameraName(c));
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
        observer.blockStarts(block.name);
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
