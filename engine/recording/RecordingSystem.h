#pragma once

#include "engine/recording/RecordingLog.h"

namespace engine {

// The recording double of the system services. While it lives, message boxes (kind
// "messageBox": "message", "title"), URLs handed to the opener ("openUrl": "url") and web page
// loads ("webLoad": "url") go to its log instead of the system; it puts the defaults back when
// it goes. One at a time.
class RecordingSystem {
public:
    RecordingSystem();
    ~RecordingSystem();
    RecordingSystem(const RecordingSystem&) = delete;
    RecordingSystem& operator=(const RecordingSystem&) = delete;

    RecordingLog& log() { return _log; }

private:
    RecordingLog _log;
};

}  // namespace engine
