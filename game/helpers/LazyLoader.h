#pragma once

#include <any>
#include <cstring>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

namespace mm::game {

// Remembers what each lookup function returned, so that every lookup runs at most once per
// loader. Two references to the same method on the same target are the same lookup. A value
// asked for as another type than the one stored is a cast error (std::bad_any_cast).
class LazyLoader {
public:
    template <class T, class Owner>
    T Load(Owner* target, T (Owner::*method)()) {
        return LoadBy<T>(KeyOf(target, method), [&] { return (target->*method)(); });
    }

    template <class T>
    T Load(T (*function)()) {
        return LoadBy<T>(KeyOf(static_cast<const void*>(nullptr), function), function);
    }

private:
    struct Key {
        const void* Target;
        std::type_index Type;
        std::string Bytes;

        bool operator<(const Key& other) const {
            return std::tie(Target, Type, Bytes) < std::tie(other.Target, other.Type, other.Bytes);
        }
    };

    // Function and member pointers have no order of their own; their bytes do.
    template <class Function>
    static Key KeyOf(const void* target, Function function) {
        std::string bytes(sizeof(Function), '\0');
        std::memcpy(bytes.data(), &function, sizeof(Function));
        return {target, std::type_index(typeid(Function)), std::move(bytes)};
    }

    template <class T, class Lookup>
    T LoadBy(Key key, Lookup&& lookup) {
        if (auto found = _dict.find(key); found != _dict.end()) {
            return std::any_cast<T>(found->second);
        }
        T value = lookup();
        _dict.emplace(std::move(key), value);
        return value;
    }

    std::map<Key, std::any> _dict;
};

}  // namespace mm::game
