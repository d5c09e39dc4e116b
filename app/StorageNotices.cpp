/*
 * Shows trouble reported by the stored files in message boxes and repeats the waiting writes, on a
 * timer set up by start and at once through retryNow.
 */
#include "app/StorageNotices.h"

#include "engine/nodes/Director.h"
#include "engine/platform/MessageBox.h"
#include "engine/nodes/Scheduler.h"
#include "screen/Strings.h"

namespace {

constexpr const char* kRetryKey = "stored_files_retry";

// Set by the first unreadable file, so three of them show one box; start clears it.
bool gToldUnreadable = false;

void tell(engine::StoredFiles::Trouble trouble, const std::string&) {
    if (trouble == engine::StoredFiles::Trouble::Unreadable) {
        if (gToldUnreadable) return;
        gToldUnreadable = true;
    }
    // Full and NotWritable pass the flag by, so each such report opens a box.
    engine::MessageBox::show(Strings::text(StorageNotices::textKeyFor(trouble)), "");
}

}  // namespace

void StorageNotices::start() {
    gToldUnreadable = false;
    engine::StoredFiles::setListener(tell);
    engine::Director::getInstance()->getScheduler()->schedule(
        [](float) {
            if (!engine::StoredFiles::allWritten()) engine::StoredFiles::retry();
        },
        nullptr, kRetrySeconds, engine::Scheduler::REPEAT_FOREVER, kRetrySeconds, kRetryKey);
}

void StorageNotices::retryNow() {
    if (!engine::StoredFiles::allWritten()) engine::StoredFiles::retry();
}

const char* StorageNotices::textKeyFor(engine::StoredFiles::Trouble trouble) {
    switch (trouble) {
        case engine::StoredFiles::Trouble::Full: return "storage_full";
        case engine::StoredFiles::Trouble::NotWritable: return "storage_not_writable";
        // Unreadable lands here, as would a Trouble added without a case of its own.
        default: return "storage_unreadable";
    }
}
