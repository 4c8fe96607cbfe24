#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/Tween.h"

namespace solvary {

/// Reuses nodes of one kind. The nodes belong to the tree, wherever they stand in it; idle ones are inactive.
template <class T>
class Pool {
public:
    /// `make` adds a new node to the tree when none is idle.
    explicit Pool(std::function<T&()> make) : make(std::move(make)) {}

    /// The node that has been idle longest, so that one just given back is not seen again at once.
    T& take() {
        std::erase_if(idle, [](const Ref<T>& node) { return !node; });
        if (idle.empty()) return make();
        T& node = *idle.front();
        idle.erase(idle.begin());
        node.setActive(true);
        return node;
    }

    /// Cancels the node's own tweens. Giving a node back twice does no harm.
    void give(T& node) {
        if (holds(node)) return;
        tween::cancel(node);
        node.setActive(false);
        idle.emplace_back(node);
    }

    bool holds(const T& node) const {
        return std::any_of(idle.begin(), idle.end(), [&](const Ref<T>& other) { return other.get() == &node; });
    }

private:
    std::function<T&()> make;
    std::vector<Ref<T>> idle;
};

}  // namespace solvary
