#include "transfer/ReadConfiguration.h"

#include "image/CameraLayout.h"
#include "transfer/CommandSet.h"
#include "transfer/TransferMessages.h"

#include <optional>
#include <string>

namespace qorzul {

namespace {

constexpr TextPattern kReadAgainAdvice =
    QORZUL_TEXT("ReadConfiguration", "Check the cable and the adapter, then read again.");
constexpr TextPattern kNothingRead =
    QORZUL_TEXT("ReadConfiguration", "nothing was read from the unit");
constexpr TextPattern kLateAdvice = QORZUL_TEXT(
    "ReadConfiguration", "Check that nothing else is connected to the line, then read again.");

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
    std::optional<Bytes> request(std::string_view code, const Message& block, int length) {
        const bool quick = m_wait == ReplyWait::Quick && m_pastLast.has_value();
        const bool replied =
            m_command.request(code, m_shown, quick ? ReplyWait::Quick : ReplyWait::Standard,
                              quick ? std::size_t(length) + *m_pastLast : 0);
        if (m_link.hasWriteError()) {
            m_failure = lineFailedMessage(m_link, kReadAgainAdvice);
            return std::nullopt;
        }
        // Before the first request the line holds whatever earlier commands left; that is stale.
        if (m_lastBlock && m_command.staleCharacters() > 0) {
            m_failure = Message(
                QORZUL_TEXT("ReadConfiguration",
                            "%1 characters came from the unit after its reply for %2 was taken, "
                            "while %3 was being asked for. The unit sends characters late, where "
                            "they would shift the positions of the next reply, so the read "
                            "stopped; nothing of %3 was taken. %4"),
                {std::to_string(m_command.staleCharacters()), *m_lastBlock, block, kLateAdvice});
            return std::nullopt;
        }
        const Bytes& reply = m_link.ReceiveBuffer();
        if (!replied) {
            m_failure = Message(QORZUL_TEXT("ReadConfiguration",
                                            "No reply from the unit for %1. Check that the unit "
                                            "is on, that the cable leads to it and that the unit "
                                            "address is right."),
                                {block});
            m_unanswered = true;
            return std::nullopt;
        }
        if (!replyHoldsEveryPosition(reply.size(), length)) {
            m_failure = Message(QORZUL_TEXT("ReadConfiguration",
                                            "The reply from the unit for %1 was too short (%2 of "
                                            "%3 characters). Nothing of it was taken; read again."),
                                {block, std::to_string(reply.size()), std::to_string(length)});
            return std::nullopt;
        }
        // A line that never stops sending fills the wait with more than the unit can send in it.
        if (reply.size() > static_cast<std::size_t>(kLongestReply)) {
            const std::size_t dropped = m_link.droppedFromReceiveBuffer();
            const Message came =
                dropped == 0
                    ? Message(QORZUL_TEXT("ReadConfiguration", "%1 characters"),
                              {std::to_string(reply.size())})
                    : Message(
                          QORZUL_TEXT("ReadConfiguration",
                                      "%1 characters, of which the port kept the first %2 "
                                      "and dropped the rest,"),
                          {std::to_string(reply.size() + dropped), std::to_string(reply.size())});
            m_failure = Message(
                QORZUL_TEXT("ReadConfiguration",
                            "More came over the line for %1 than the unit sends (%2 where its "
                            "reply holds %3): something else keeps sending on the line. Nothing "
                            "of it was taken; check what is connected, then read again."),
                {block, came, std::to_string(length)});
            return std::nullopt;
        }
        const std::size_t pastLast = reply.size() - std::size_t(length);
        if (m_pastLast && pastLast != *m_pastLast) {
            m_failure = Message(
                QORZUL_TEXT("ReadConfiguration",
                            "The reply from the unit for %1 held %2 characters after the last "
                            "position read, where the reply for %3 held %4. Some of its "
                            "characters came too late, or belong to another reply, so its "
                            "positions cannot be trusted; nothing of it was taken. %5"),
                {block, std::to_string(pastLast), m_firstBlock, std::to_string(*m_pastLast),
                 kLateAdvice});
            return std::nullopt;
        }
        if (!m_pastLast) {
            m_pastLast = pastLast;
            m_firstBlock = block;
        }
        m_lastBlock = block;
        return reply;
    }

    TransferResult failure() const {
        return m_unanswered ? TransferResult::noReply(m_failure)
                            : TransferResult::failure(m_failure);
    }

private:
    SerialLink& m_link;
    UnitCommand m_command;
    const UnitAddressSource& m_shown;
    ReplyWait m_wait;
    Message m_failure;
    bool m_unanswered = false;
    // What the first reply held past the last position its request reads, and its block.
    std::optional<std::size_t> m_pastLast;
    Message m_firstBlock;
    // The block whose reply was taken last; none before the first.
    std::optional<Message> m_lastBlock;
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
    TextPattern name;
    int length;
    void (*copy)(const Bytes& reply, ConfigImage& image);
    RefreshPoint refresh;
    int progress;
};
const Block kTablesBlock{
    kRequestTablesCode,   QORZUL_TEXT("ReadConfiguration", "the sequence and display tables"),
    kTablesReplyLength,   copyTables,
    RefreshPoint::Tables, 80};
const Block kSystemBlock{
    kRequestSystemCode,   QORZUL_TEXT("ReadConfiguration", "the system settings"),
    kSystemReplyLength,   copySystem,
    RefreshPoint::System, 100};

Message cameraName(int c) {
    return Message(QORZUL_TEXT("ReadConfiguration", "camera %1"), {std::to_string(c + 1)});
}

} // namespace

TransferResult readBlocks(SerialLink& link, ModeSettings& mode, ConfigImage& image,
                          const UnitAddressSource& shown, TransferObserver& observer,
                          const UnitBlocks& blocks, ReplyWait wait) {
    if (!mode.LinkOpen)
        return TransferResult::failure(noPortOpenMessage(kNothingRead));
    if (const auto lost = link.startTransfer(); !lost.empty())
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
        return TransferResult::failure(noPortOpenMessage(kNothingRead));
    if (const auto lost = link.startTransfer(); !lost.empty())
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
