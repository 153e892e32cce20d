#pragma once

#include <span>
#include <string>

namespace mm::game {

class IStory;
class ILevel;

// A stage of a story: its name and its levels in play order.
class IStage {
public:
    virtual ~IStage() = default;

    virtual const std::string& Name() const = 0;
    virtual const IStory& Story() const = 0;
    std::span<const ILevel* const> Levels() const { return GetLevels(); }

protected:
    virtual std::span<const ILevel* const> GetLevels() const = 0;
};

}  // namespace mm::game
