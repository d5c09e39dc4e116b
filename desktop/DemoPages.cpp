#include "desktop/DemoPages.h"

#include <string>

#include "desktop/EmbeddedJvm.h"
#include "desktop/HostAutomation.h"
#include "engine/Settings.h"
#include "scenes/MakerPages.h"
#include "social/SyncHelper.h"

void pointMakerPagesAtDemoHost() {
    if (!EmbeddedJvm::isRunning()) return;
    const std::string base = HostAutomation::demoGraphBase();
    if (base.empty()) return;
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setString(MakerPages::SITE_KEY, base + "/");
    settings->setString(MakerPages::DATA_SITE_KEY, base + "/");
    settings->flush();
}

void pointSocialGraphAtDemoHost() {
    if (!EmbeddedJvm::isRunning()) return;
    const std::string base = HostAutomation::demoGraphBase();
    if (base.empty()) return;
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setString(SyncHelper::GRAPH_ENDPOINT_KEY, base);
    settings->flush();
}
