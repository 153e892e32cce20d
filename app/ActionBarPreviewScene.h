#pragma once

namespace mm {
class AssetStore;
class SceneManager;
}  // namespace mm

namespace mm::app {

// "ActionBarPreview": the action bar with its three areas in, the return button pulsing, the
// player's currency, and the message dialog asking "Return to home menu?" over it; the return
// button asks again once the dialog is answered (the answer is logged).
void RegisterActionBarPreviewScene(SceneManager& scenes, AssetStore& assets);

}  // namespace mm::app
