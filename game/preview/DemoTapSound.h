#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class AudioSource;
}

namespace mm::game {

// The Demo scene's sound check: every new touch (or mouse press) plays its source.
class DemoTapSound final : public Component {
public:
    void SetSource(AudioSource* source) { _source = Ref<AudioSource>(source); }
    int Plays() const { return _plays; }

protected:
    void Update() override;

private:
    Ref<AudioSource> _source;
    int _plays = 0;
};

}  // namespace mm::game
