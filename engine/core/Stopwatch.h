#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace mm {

// Measures real time, as the .NET Stopwatch does: elapsed time adds up over Start/Stop spans
// until Reset. Reads std::chrono::steady_clock unless a time source is set.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;
    using TimeSource = std::function<Clock::time_point()>;

    [[nodiscard]] static Stopwatch StartNew();

    // Start and Stop are harmless when already running / stopped.
    void Start();
    void Stop();
    // Stops and clears the elapsed time.
    void Reset();
    // Clears the elapsed time and starts.
    void Restart();

    bool IsRunning() const { return _running; }
    double ElapsedSeconds() const;
    std::int64_t ElapsedMilliseconds() const;  // whole milliseconds, rounded down
    std::int64_t ElapsedMicroseconds() const;  // whole microseconds, rounded down

    // Replaces the clock of every stopwatch (a stepped clock in tests and headless runs); an
    // empty source restores the steady clock. Set it while no stopwatch is running.
    static void SetTimeSource(TimeSource source);

private:
    static Clock::time_point Now();
    Clock::duration Elapsed() const;

    Clock::duration _elapsed{};
    Clock::time_point _startedAt{};
    bool _running = false;
};

}  // namespace mm
