#pragma once

#include "text/Message.h"

namespace qorzul {

// The points of a read after which the caller brings its pages up to date.
enum class RefreshPoint {
    Cameras, // the sixteen camera blocks are in the image: camera pages
    Tables,  // the sequence and display tables: display page, then sequence page
    System,  // the system block: the system page's refresh
};

// What a transfer tells its caller while it runs. The GUI moves its progress bar and refreshes
// pages; the command-line tool draws a progress line; tests record the calls.
class TransferObserver {
public:
    virtual ~TransferObserver() = default;
    // 0..100.
    virtual void progress(int value) { (void)value; }
    // The block whose request or store frame goes out next: "camera 6", "the system settings",
    // "sequence 2".
    virtual void blockStarts(const Message& block) { (void)block; }
    virtual void refresh(RefreshPoint point) { (void)point; }
};

} // namespace qorzul
