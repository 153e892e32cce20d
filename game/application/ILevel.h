#pragma once

namespace mm::game {

class IStage;

// A level of a stage.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual const IStage& Stage() const = 0;
};

}  // namespace mm::game
