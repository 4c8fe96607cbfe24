/*
 * Keeps running coroutines and resumes those whose wait has run out. Stopping only marks an entry;
 * `step` erases it after its loop, so a routine can stop itself while running.
 */
#include "platform/engine/Routine.h"

#include "platform/Log.h"

namespace solvary {
namespace {
constexpr double timeTolerance = 1e-4;
}

RoutineId Routines::start(const Owner& owner, Routine routine) {
    const RoutineId id = ++lastId;
    // Each entry has its own allocation, so this reference survives a resumed routine that starts
    // another.
    Entry& entry = *running.emplace_back(std::make_unique<Entry>(Entry{std::move(routine), owner.lifetime(), id}));
    if (entry.life.alive()) resume(entry);
    return id;
}

void Routines::resume(Entry& entry) {
    attempt([&] { entry.routine.handle.resume(); });
    if (entry.routine.handle.done()) entry.over = true;
}

void Routines::stop(RoutineId id) {
    for (const auto& entry : running)
        if (entry->id == id) entry->over = true;
}

void Routines::stop(const Owner& owner) {
    const Lifetime life = owner.lifetime();
    for (const auto& entry : running)
        if (entry->life == life) entry->over = true;
}

void Routines::step(float seconds) {
    // Routines started after `beginFrame` lie beyond `due` and wait for the next frame.
    for (std::size_t i = 0; i < due && seconds > 0; ++i) {
        Entry& entry = *running[i];
        if (entry.over || !entry.life.alive()) continue;
        if ((entry.routine.handle.promise().wait -= seconds) <= timeTolerance) resume(entry);
    }
    due = 0;
    std::erase_if(running, [](const auto& entry) { return entry->over || !entry->life.alive(); });
}

}  // namespace solvary
