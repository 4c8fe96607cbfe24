#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Singleton.h"

namespace solvary {

/// Texts by key that can be changed without a release.
class RemoteConfig : public Singleton<RemoteConfig> {
public:
    using Values = std::map<std::string, std::string>;

    enum class Status {
        Success,
        Unreachable,  ///< no answer came
        BadAnswer,    ///< an answer came, but it holds no configuration
    };

    struct Result {
        Status status = Status::Unreachable;
        Values values;
        /// Why an answer was refused, for the log.
        std::string refusal;
    };

    virtual ~RemoteConfig() = default;

    /// Asks the source itself, never a cache, and answers on the main thread in a later frame. The answer is read on
    /// another thread.
    virtual void fetch(std::function<void(const Result&)> onFetched) = 0;

    /// What a key answers while the source has no value for it.
    void setDefaults(Values values, const std::function<void()>& onSet) {
        defaults = std::move(values);
        onSet();
    }
    /// Every key with its value: the fetched ones, and the defaults of the others.
    Values activate(const Values& fetched) const {
        Values values = defaults;
        for (const auto& [key, value] : fetched) values[key] = value;
        return values;
    }

    /// Reads a JSON object. A value that is not a text becomes its JSON, so lists need no escaping. An object of more
    /// keys, or a list of more entries, than any configuration of this game holds is refused as a bad answer.
    static Result parse(std::string_view json);

    static constexpr std::size_t mostKeys = 1000;
    static constexpr std::size_t mostEntries = 1000;

private:
    Values defaults;
};

}  // namespace solvary
