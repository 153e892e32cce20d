#pragma once

namespace mm {

class AssetStore;
class ComponentRegistry;

// "AudioSource" with its settings "clip", "loop", "playOnLoad", "volume" and "pitch".
void RegisterAudioComponents(ComponentRegistry& registry);
// Clips by name: "whoop" is "Audio/whoop.wav" under the assets root.
void RegisterAudioAssets(AssetStore& assets);

}  // namespace mm
