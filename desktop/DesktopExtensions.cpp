#include "desktop/DesktopExtensions.h"

#include "desktop/DemoScene.h"

void installDesktopExtensions(SceneRegistry& scenes, RunnerHooks& /*hooks*/) {
    scenes.add("demo", [] { return DemoScene::createScene(); });
}
