/*
 * Points three static hooks at one log for the object's lifetime. The callbacks capture this, so
 * the destructor must unset them before the log goes, and a second live instance would take over
 * the first one's hooks.
 */
#include "engine/recording/RecordingSystem.h"

#include "engine/platform/MessageBox.h"
#include "engine/platform/UrlOpener.h"
#include "engine/pages/WebView.h"

namespace engine {

RecordingSystem::RecordingSystem() {
    MessageBox::setPresenter([this](const std::string& message, const std::string& title) {
        _log.add({"messageBox", {{"message", message}, {"title", title}}});
    });
    UrlOpener::setOpener([this](const std::string& url) {
        _log.add({"openUrl", {{"url", url}}});
        // Tells the caller the URL was opened, though nothing was launched.
        return true;
    });
    WebView::setLoadObserver([this](const WebView&, const std::string& url) { _log.add({"webLoad", {{"url", url}}}); });
}

RecordingSystem::~RecordingSystem() {
    MessageBox::setPresenter(nullptr);
    UrlOpener::setOpener(nullptr);
    WebView::setLoadObserver(nullptr);
}

}  // namespace engine
