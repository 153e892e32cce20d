#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInputs.h"

namespace mm {

class Sprite;

// A sprite, or a plain rectangle of its colour when it has none. Sliced draws a sprite's
// borders at their size and stretches the middle (panels and frames); PreserveAspect fits a
// simple sprite into the rectangle without distorting it.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) {
        LayoutInputs::Set(_sprite, std::move(sprite));
    }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Sizes the rectangle to the sprite's pixels in interface units (nothing without one).
    void SetNativeSize();

    void Draw(Canvas2D& canvas, const Color& tint) override;
    float PreferredWidth() override;
    float PreferredHeight() override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
};

}  // namespace mm
