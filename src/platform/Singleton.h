#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace solvary {

/// Makes the first living T findable. It owns nothing: whoever constructs a T decides how long it lives.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// The living T, or nullptr.
    static T* find() { return static_cast<T*>(current); }

    static T& instance() {
        if (!current) throw std::logic_error(std::string("No living instance of ") + typeid(T).name());
        return *find();
    }

protected:
    Singleton() {
        if (!current) current = this;
    }
    ~Singleton() {
        if (current == this) current = nullptr;
    }

private:
    static inline Singleton* current = nullptr;
};

}  // namespace solvary
