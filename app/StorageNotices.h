#pragma once

#include <string>

#include "engine/storage/StoredFiles.h"

// What the player hears of the stored files and what keeps them written: a message box when
// a stretch of failing writes begins (storage full, or not writable) and when a file could not
// be read at all (once a run), and a retry of the writes still waiting every few seconds of
// game time and on going to the background.
class StorageNotices {
public:
    static constexpr float kRetrySeconds = 5;

    // Listens to the stored files and schedules the retry on the Director's scheduler.
    static void start();
    // Going to the background: the last chance to write before the process may be killed.
    static void retryNow();

    // The strings-file key of what the player is told of a trouble.
    static const char* textKeyFor(engine::StoredFiles::Trouble trouble);
};
