#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace mm {

// One player's best score on one leaderboard.
struct LeaderboardScore {
    std::string leaderboardId;
    std::string userId;
    std::string userName;
    std::int64_t value = 0;
    int rank = 0;  // 1 is the best
    std::chrono::system_clock::time_point date;
};

}  // namespace mm
