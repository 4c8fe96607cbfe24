#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

/// Many installs of the game on one hosted backend, each a process of its own, as many players at once.
namespace solvary::load {

struct Plan {
    std::string cloud;
    std::string folder;
    int install = 0;
    int rounds = 2;
    int moves = 8;
    std::uint64_t seed = 1;
};

/// In this process: signs in as an account of its own, plays, saves, opens the leaderboards and signs out, `rounds`
/// times, with network and cloud failures thrown in. Answers what each round left in the cloud, the wall time of
/// every leaderboard read, and every error. Throws when the install gets stuck.
nlohmann::json playOneInstall(const Plan& plan);

/// The account that an install signs in with.
std::string accountOf(int install);

}  // namespace solvary::load
