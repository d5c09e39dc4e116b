/*
 * Redirects web addresses in the settings to the embedded demo host, using per-run values. Both
 * functions need the JVM running and a base address already known, so they must be called after
 * the host has started.
 */
#include "desktop/DemoPages.h"

#include <string>

#include "desktop/EmbeddedJvm.h"
#include "desktop/HostAutomation.h"
#include "engine/storage/Settings.h"
#include "scenes/MakerPages.h"
#include "social/SyncHelper.h"

void pointMakerPagesAtDemoHost() {
    if (!EmbeddedJvm::isRunning()) return;
    const std::string base = HostAutomation::demoGraphBase();
    if (base.empty()) return;
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setStringForRun(MakerPages::SITE_KEY, base + "/");
    settings->setStringForRun(MakerPages::DATA_SITE_KEY, base + "/");
}

void pointSocialGraphAtDemoHost() {
    if (!EmbeddedJvm::isRunning()) return;
    const std::string base = HostAutomation::demoGraphBase();
    if (base.empty()) return;
    // Stored without the trailing slash that the page addresses get.
    engine::Settings::getInstance()->setStringForRun(SyncHelper::GRAPH_ENDPOINT_KEY, base);
}
