#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace solvary {

using Action = std::function<void()>;

/// Tells whether an Owner is still there. An empty one never is.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::shared_ptr<const bool> flag) : flag(std::move(flag)) {}

    bool alive() const { return flag && *flag; }
    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<const bool> flag;
};

/// Something that tweens, routines, subscriptions and service answers are tied to, and vanish with.
/// Derive from it, or hold one as a member for a group of work that can be dropped together.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { expire(); }

    Lifetime lifetime() const { return Lifetime(flag); }

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class F>
    auto guarded(F callback) const {
        return [ life = lifetime(), callback = std::move(callback) ]<class... Args>(
            Args && ... args) requires std::is_invocable_v<const F&, Args...> {
            if (life.alive()) callback(std::forward<Args>(args)...);
        };
    }

    /// Drops everything tied to this owner so far; what is tied to it afterwards runs as usual.
    void dropPending() {
        if (!*flag) return;
        expire();
        flag = std::make_shared<bool>(true);
    }

protected:
    void expire() { *flag = false; }
    bool expired() const { return !*flag; }

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(true);
};

/// A pointer to an Owner (usually a node) that turns null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), life(target.lifetime()) {}
    Ref(T* target) : target(target), life(target ? target->lifetime() : Lifetime()) {}

    T* get() const { return life.alive() ? target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return life.alive(); }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace solvary
