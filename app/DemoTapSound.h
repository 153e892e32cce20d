#pragma once

#include "engine/scene/Component.h"

namespace mm {
class AudioSource;
}

namespace mm::app {

// The Demo scene's sound check: every new touch (or mouse press) plays the source beside it.
class DemoTapSound final : public Component {
public:
    // Plays `source` on each touch that begins; the source must be on the same object.
    void SetSource(AudioSource& source) { _source = &source; }
    int Plays() const { return _plays; }

protected:
    void Update() override;

private:
    AudioSource* _source = nullptr;
    int _plays = 0;
};

}  // namespace mm::app
