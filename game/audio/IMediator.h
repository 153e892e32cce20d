#pragma once

namespace mm::game {

// The global pitch factor that every track multiplies into its own pitch.
class IMediator {
public:
    virtual ~IMediator() = default;
    virtual float Pitch() const = 0;
};

}  // namespace mm::game
