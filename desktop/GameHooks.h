#pragma once

struct RunnerHooks;
class SceneRegistry;

// Plugs the game's application frame and the Java host into the desktop runner: the host
// starts in the embedded JVM, the launch goes to the app frame, the game's first scene
// ("splash") is the default scene, and the script commands `native`, `answer`, `print calls`
// and `print state` reach the host and the profile.
void installGameHooks(SceneRegistry& scenes, RunnerHooks& hooks);
