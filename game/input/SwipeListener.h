#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/helpers/SceneSingleton.h"
#include "game/input/ISwipeHandler.h"

namespace mm::game {

// Follows a single-finger touch and reports swipe start, progress and end to the swipe handlers
// that accepted the touch when it began. A swipe ends as soon as the number of touches is not
// one. Handlers are components of the loaded scene; one that is destroyed drops out.
class SwipeListener final : public SceneSingleton<SwipeListener> {
public:
    // The registered handlers, each once, in the order they were added.
    class SwipeHandlers {
    public:
        struct Entry {
            Ref<Component> Owner;
            ISwipeHandler* Handler = nullptr;
        };

        // Throws std::logic_error for a handler that is not a component.
        void Add(ISwipeHandler& handler);
        void Remove(ISwipeHandler& handler);
        void Clear() { _entries.clear(); }
        bool Contains(const ISwipeHandler& handler) const;

        // The live handlers whose IsHit(touch) is true, in order.
        std::vector<Entry> GetHits(const Touch& touch) const;

        static void InvokeOnSwipeStart(const std::vector<Entry>& handlers, Vector2 start);
        static void InvokeOnSwipe(const std::vector<Entry>& handlers, Vector2 direction);
        static void InvokeOnSwipeEnd(const std::vector<Entry>& handlers, Vector2 end);

    private:
        std::vector<Entry> _entries;
    };

    static void AddSwipeHandler(ISwipeHandler& handler);
    static void RemoveSwipeHandler(ISwipeHandler& handler);
    static void RemoveAllHandlers();
    // Adds every component of the scene that is a swipe handler, inactive ones included.
    static void ScanForHandlers(const Scene& scene);

    const SwipeHandlers& Handlers() const { return _handlers; }
    bool Tracking() const { return _start.has_value(); }

protected:
    void Update() override;

private:
    SwipeHandlers _handlers;
    std::vector<SwipeHandlers::Entry> _hitHandlers;
    std::optional<Vector2> _start;
    Vector2 _end;
};

}  // namespace mm::game
