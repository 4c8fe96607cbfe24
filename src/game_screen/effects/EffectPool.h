#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Node.h"

namespace solvary {

/// The objects of one effect, made like the pool's template object when too few are free. An idle object waits out
/// of sight, free; none is ever destroyed, so the pool only grows, to the most that have run at once. `T` has a field
/// `isFree`, which it clears when it starts and sets again through `park` when it ends.
template <class T>
class EffectPool {
public:
    static constexpr Vec2 parkingPosition{0, -3000};
    /// Where a new object goes among the parent's children.
    static constexpr std::size_t siblingIndex = 6;

    /// `copyTemplate` makes one more object like the template, under the pool's parent.
    explicit EffectPool(std::function<T&()> copyTemplate) : copyTemplate(std::move(copyTemplate)) {}

    /// Makes as many objects as are missing for `needed` to be free.
    void generateNewAnimObjsIfNeeded(int needed) {
        const auto free = static_cast<int>(getFreeAnimObjs().size());
        if (free < needed) instantiateAnimObjects(needed - free);
    }

    /// The free objects, in pool order.
    std::vector<T*> getFreeAnimObjs() const {
        std::vector<T*> free;
        for (const Ref<T>& object : objects)
            if (object && object->isFree) free.push_back(object.get());
        return free;
    }

    void instantiateAnimObjects(int count) {
        for (int i = 0; i < count; ++i) {
            T& made = copyTemplate();
            park(made);
            made.setSiblingIndex(siblingIndex);
            objects.emplace_back(made);
        }
    }

    /// Grows the pool as needed, and hands out the first `count` free objects in pool order.
    std::vector<T*> take(int count) {
        generateNewAnimObjsIfNeeded(count);
        auto free = getFreeAnimObjs();
        free.resize(static_cast<std::size_t>(count));
        return free;
    }
    T& takeOne() { return *take(1).front(); }

    std::size_t size() const { return objects.size(); }

    static void park(T& object) {
        object.setPosition(parkingPosition);
        object.isFree = true;
    }

private:
    std::function<T&()> copyTemplate;
    std::vector<Ref<T>> objects;
};

}  // namespace solvary
