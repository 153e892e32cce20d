/*
 * Keeps the two marks other code reads about an object: whether it awaits destruction, and whether
 * it still exists.
 */
#include "engine/scene/Object.h"

#include <typeinfo>

#include "engine/core/Demangle.h"
#include "engine/loop/Engine.h"

namespace mm {

Object::~Object() {
    // Balances the increment in MarkForDestroy, so s_marked counts only objects that still exist.
    if (_markedForDestroy) {
        --s_marked;
    }
    // Null when nobody ever asked for the token.
    if (_life) {
        *std::const_pointer_cast<bool>(_life) = false;
    }
}

namespace {

// "mm::game::Coin" -> "Coin": the short name the game's messages use.
std::string ShortName(std::string qualified) {
    const auto templateStart = qualified.find('<');
    // Searching back from the '<' keeps template arguments whole: "mm::Pool<mm::Coin>" gives
    // "Pool<mm::Coin>".
    const auto lastColon = qualified.rfind("::", templateStart);
    return lastColon == std::string::npos ? qualified : qualified.substr(lastColon + 2);
}

}  // namespace

std::string Object::ToString() const {
    return Name() + " (" + ShortName(Demangle(typeid(*this).name())) + ")";
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->_markedForDestroy) {
        return;
    }
    Engine::Current().MarkForDestroy(*object);
}

void Object::MarkForDestroy() {
    _markedForDestroy = true;
    ++s_marked;
}

const std::shared_ptr<const bool>& Object::LifeToken() const {
    if (!_life) {
        _life = std::make_shared<bool>(true);
    }
    return _life;
}

}  // namespace mm
