#pragma once

namespace mm {
class AssetStore;
class SceneManager;
class ScriptedInputBackend;
}  // namespace mm

namespace mm::app {

struct Options;

// "RunSandbox": runs of one level (--level STAGE:N, --highscore, the first level by default)
// one after another with the real run controller, the mouse, the run camera, the swipe area,
// the sounds, the pop-ups and the heads-up display. With `bot` (--autoplay) a bot swipes through
// that input; with --stats-json the figures of the runs are written at the end.
void RegisterRunSandboxScene(SceneManager& scenes, AssetStore& assets, const Options& options,
                             ScriptedInputBackend* bot);

}  // namespace mm::app
