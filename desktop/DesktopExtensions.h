#pragma once

#include "desktop/RunnerHooks.h"
#include "desktop/SceneRegistry.h"

// Registers the scenes the runner can start and fills in its hooks. To add a scene, add a
// line in DesktopExtensions.cpp:
//     scenes.add("home", [] { return HomeScene::createScene(); });
// and `scenes.setDefault("splash")` to choose what starts without --scene. Hooks likewise:
//     hooks.native = [](const std::string& m, const std::vector<std::string>& a, std::string* e) {...};
// (see RunnerHooks for each one's contract).
void installDesktopExtensions(SceneRegistry& scenes, RunnerHooks& hooks);
