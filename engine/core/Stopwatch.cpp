/*
 * Adds up real time over Start/Stop spans: closed spans are summed in _elapsed, and an open one is
 * measured from _startedAt on demand, so reading does not stop the watch. Time is read through
 * Now(), whose source is shared by all watches.
 */
#include "engine/core/Stopwatch.h"

#include <utility>

namespace mm {

namespace {

Stopwatch::TimeSource& Source() {
    // Built on first use, so it is ready even during static initialisation elsewhere.
    static Stopwatch::TimeSource s_source;
    return s_source;
}

}  // namespace

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // Taking a new _startedAt here would lose the open span.
    if (_running) {
        return;
    }
    _startedAt = Now();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) {
        return;
    }
    _elapsed += Now() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _elapsed = {};
    _running = false;
}

void Stopwatch::Restart() {
    _elapsed = {};
    _startedAt = Now();
    _running = true;
}

double Stopwatch::ElapsedSeconds() const {
    return std::chrono::duration<double>(Elapsed()).count();
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

std::int64_t Stopwatch::ElapsedMicroseconds() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Elapsed()).count();
}

void Stopwatch::SetTimeSource(TimeSource source) {
    Source() = std::move(source);
}

Stopwatch::Clock::time_point Stopwatch::Now() {
    const TimeSource& source = Source();
    // Calling an empty std::function would throw, hence the test.
    return source ? source() : Clock::now();
}

Stopwatch::Clock::duration Stopwatch::Elapsed() const {
    return _running ? _elapsed + (Now() - _startedAt) : _elapsed;
}

}  // namespace mm
