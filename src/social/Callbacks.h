#pragma once

#include <functional>

namespace solvary {

/// Hears `Constants::Success` or `Constants::Failure`.
using StatusCallBackDelegate = std::function<void(int status)>;

/// The same, with what was asked for.
template <class Result>
using CallBackDelegate = std::function<void(int status, const Result& result)>;

}  // namespace solvary
