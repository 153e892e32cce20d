/*
 * Turns the texts of a variation into a pose. An empty text takes a default or a random angle, and
 * any other text goes to RangeString. Both functions catch what the parsing throws, so callers
 * have to test the result instead of catching.
 */
#include "game/labyrinth/PathObjectPlacement.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/labyrinth/RangeString.h"

namespace mm::game {

namespace {

float ValueOr(const std::string& text, float fallback) {
    // The fallback costs no random draw, so which texts are filled in affects how far the
    // generator moves on.
    return text.empty() ? fallback : RangeString::GetValidRandomValue(text);
}

float AngleOf(const std::string& text) {
    // Unlike a position, an empty angle is random; an axis that must not turn needs the text "0".
    return text.empty() ? Random::Range(0.0f, 360.0f) : RangeString::GetValidRandomValue(text);
}

}  // namespace

bool PathObjectPlacement::GeneratePathObjectTransform(const ITransformVariation& variation,
                                                      const Vector3& defaultPosition,
                                                      Vector3& newPosition, Vector3& newRotation) {
    try {
        const StringVector3& position = variation.Position();
        // Each value gets a statement of its own because C++ leaves the order of function
        // arguments open, and drawing inside the Vector3 call could swap the draws.
        const float x = ValueOr(position.X, defaultPosition.x);
        const float y = ValueOr(position.Y, defaultPosition.y);
        newPosition = Vector3(x, y, defaultPosition.z);

        const StringVector3& rotation = variation.Rotation();
        const float angleX = AngleOf(rotation.X);
        const float angleY = AngleOf(rotation.Y);
        const float angleZ = AngleOf(rotation.Z);
        newRotation = Vector3(angleX, angleY, angleZ);
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e);
        // The position may already be written when a rotation text fails, so both outputs are
        // reset.
        newPosition = Vector3::zero();
        newRotation = Vector3::zero();
        return false;
    }
}

bool PathObjectPlacement::GenerateCoinTransform(const ObstacleTransformVariation* variation,
                                                const Vector3& defaultPosition,
                                                Vector3& coinPosition) {
    try {
        if (variation == nullptr) {
            // Thrown inside the try block so that a null variation takes the same way out as a
            // malformed text.
            throw std::invalid_argument("variation");
        }
        const StringVector3& coin = variation->CoinPosition();
        const float x = ValueOr(coin.X, defaultPosition.x);
        const float y = ValueOr(coin.Y, defaultPosition.y);
        const float z = ValueOr(coin.Z, defaultPosition.z);
        coinPosition = Vector3(x, y, z);
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e);
        coinPosition = Vector3::zero();
        return false;
    }
}

}  // namespace mm::game
