/*
 * Turns the current call stack and an exception's type into readable text with the backtrace
 * functions and the C++ ABI demangler. Captured addresses become symbol strings, each is demangled
 * on its own, and the message builders put what() before the result. A name that cannot be
 * demangled stays in its raw form.
 */
#include "platform/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace solvary {
namespace {

// Counts the frame of stackTrace itself, so a trace has at most 31 lines and loses its outermost
// calls first.
constexpr int deepest = 32;

/// "binary(mangled+0x1f) [0x...]" with the name demangled where it can be.
std::string readable(std::string_view frame) {
    const auto open = frame.find('(');
    const auto plus = frame.find('+', open);
    // A frame such as "binary(+0x1f)" has no name between the bracket and the plus, so it stays as
    // it is.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return std::string(frame);
    const std::string mangled(frame.substr(open + 1, plus - open - 1));
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !name) return std::string(frame);
    return std::string(frame.substr(0, open + 1)) + name.get() + std::string(frame.substr(plus));
}

}  // namespace

std::string stackTrace() {
    std::array<void*, deepest> addresses{};
    const int count = backtrace(addresses.data(), deepest);
    // The strings lie in the same block as the array, so freeing the array frees them too.
    const std::unique_ptr<char*, decltype(&std::free)> frames(backtrace_symbols(addresses.data(), count), &std::free);
    if (!frames) return {};
    std::string trace;
    // The first frame is this function.
    for (int i = 1; i < count; ++i) trace += readable(frames.get()[i]) + "\n";
    return trace;
}

std::string typeName(const std::exception& failure) {
    // Through the reference, typeid gives the type of the object thrown, not std::exception.
    const char* mangled = typeid(failure).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : mangled;
}

std::string messageAndTrace(const std::exception& failure) {
    return std::string(failure.what()) + "\r\n" + stackTrace();
}

std::string detailsOf(const std::exception& failure) {
    return std::string(failure.what()) + "\n" + stackTrace();
}

}  // namespace solvary
