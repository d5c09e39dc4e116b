#pragma once

#include <functional>
#include <string>

namespace engine {

// The system message box. What presents it is pluggable: the desktop window shows a real
// box, tests and the headless runner record it (RecordingSystem); with nothing installed the
// box is written to standard error.
class MessageBox {
public:
    using Presenter = std::function<void(const std::string& message, const std::string& title)>;

    static void show(const std::string& message, const std::string& title);
    // An empty presenter restores the default.
    static void setPresenter(Presenter presenter);
};

}  // namespace engine
