#pragma once

namespace mm {
class AssetStore;
class SceneManager;
}  // namespace mm

namespace mm::app {

// "UiDemo": the interface toolkit to see and try: a panel with a title, a button that counts
// its clicks (and logs each count), a toggle, a slider, the interface's pictures in a row, and a
// dialog that the button brings in and its own button sends out, faded by an animation that
// drives its canvas group.
void RegisterUiDemoScene(SceneManager& scenes, AssetStore& assets);

}  // namespace mm::app
