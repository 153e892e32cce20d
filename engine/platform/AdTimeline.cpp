/*
 * Keeps posted actions unsorted and picks out the due ones at each RunDue, ordered by time and
 * then posting number.
 */
#include "engine/platform/AdTimeline.h"

#include <algorithm>
#include <iterator>

namespace mm {

namespace {

// Frame times summed in floating point fall a hair short of a due time.
constexpr double Tolerance = 1e-9;

}  // namespace

void AdTimeline::Post(double at, Action action) {
    _pending.push_back({at, _nextOrder++, std::move(action)});
}

void AdTimeline::RunDue(double now) {
    // The clock never steps back, even if an earlier time is passed in.
    _now = std::max(_now, now);
    const auto notDue =
        std::stable_partition(_pending.begin(), _pending.end(),
                              [this](const Entry& e) { return e.At <= _now + Tolerance; });
    // Due entries leave _pending before they run, since an action may Post and reallocate that
    // vector during the loop.
    std::vector<Entry> due(std::make_move_iterator(_pending.begin()),
                           std::make_move_iterator(notDue));
    _pending.erase(_pending.begin(), notDue);
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.At != b.At ? a.At < b.At : a.Order < b.Order;
    });
    for (Entry& entry : due) {
        entry.Run();
    }
}

}  // namespace mm
