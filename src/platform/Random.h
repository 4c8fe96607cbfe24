#pragma once

#include <cstdint>
#include <string>

#include "platform/Singleton.h"

namespace solvary {

/// A small seeded generator that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    /// Uniform from min to maxExclusive - 1; min when the range is empty.
    int range(int min, int maxExclusive);
    /// Uniform from min to max.
    float between(float min, float max);
    /// A new generator seeded from this one.
    Random fork() { return Random(next()); }
    /// 36 characters, hyphenated, lower case.
    std::string guid();

private:
    std::uint64_t state;
};

/// The application's source of chance. Effects draw from their own stream, so that they never change a game.
class Chance : public Singleton<Chance> {
public:
    explicit Chance(std::uint64_t seed) : rules(seed), effects(rules.fork()) {}

    Random rules;
    Random effects;
};

inline Random& chance() {
    return Chance::instance().rules;
}

inline Random& effectsChance() {
    return Chance::instance().effects;
}

}  // namespace solvary
