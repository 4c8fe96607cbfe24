#pragma once

#include <mutex>

#include "platform/Owner.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"

namespace solvary::engine {

/// A node of which the process keeps one: the first T made registers itself and, while `ShouldPersist`, moves to the
/// stage's persistent layer so that it outlives every scene; each later T destroys itself as soon as it is created.
/// Unlike the platform's `Singleton`, which only finds what its owner made, this one decides which T lives.
template <class T>
class Singleton : public Node {
public:
    using Node::Node;

    /// The registered T, or nullptr. One that has been destroyed counts as none.
    static T* find() { return _instance.get(); }

    /// Registration; a subclass that overrides it calls this first, and stops when the node is destroyed.
    void onCreate() override {
        T* self = static_cast<T*>(this);
        if (find() && find() != self) return destroy();
        const std::scoped_lock lock(_lock);
        if (find()) {
            if (find() != self) destroy();
            return;
        }
        _instance = Ref<T>(*self);
        Initialize();
        if (ShouldPersist() && parent() != &stage().persistent()) setParent(stage().persistent());
    }

protected:
    /// Runs once, when this T becomes the registered one.
    virtual void Initialize() {}
    virtual bool ShouldPersist() { return true; }

private:
    static inline Ref<T> _instance;
    /// Guards registration; re-entrant for the thread that holds it.
    static inline std::recursive_mutex _lock;
};

}  // namespace solvary::engine
