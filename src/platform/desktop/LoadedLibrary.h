#pragma once

#include <dlfcn.h>
#include <fmt/core.h>

#include <string>

namespace solvary {

/// A shared library opened as the game runs, for what not every run needs: linking it would load it, and the score
/// of libraries behind it, at every start. It stays open until the process ends, as what it made may live as long.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* file) : file(file), handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle) missing = dlerror();
    }

    /// Points `function` at the library's function of that name; false, and `why` tells, if it has none.
    template <class Function>
    bool find(Function*& function, const char* name) {
        function = handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
        if (!function && missing.empty()) missing = fmt::format("{} has no {}", file, name);
        return function != nullptr;
    }

    /// Empty while the library and everything asked of it were found.
    const std::string& why() const { return missing; }

private:
    const char* file;
    void* handle;
    std::string missing;
};

}  // namespace solvary
