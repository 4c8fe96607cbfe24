#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/DateTime.h"
#include "platform/Singleton.h"

namespace solvary {

/// The key-value store of this installation. Reads come from memory. Changes reach the disk together, in one
/// transaction, at `save` and at the end of every frame that made any. A value of another type counts as missing.
class Preferences : public Singleton<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;

    explicit Preferences(const std::string& path);
    ~Preferences();

    bool hasKey(std::string_view key) const;
    std::optional<Value> get(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// Dates are stored as the text of their serial value; one that does not parse counts as missing.
    std::optional<DateTime> getDate(std::string_view key) const;
    DateTime getDate(std::string_view key, DateTime fallback) const { return getDate(key).value_or(fallback); }
    /// The same, except that a key whose value does not parse as a date throws.
    std::optional<DateTime> readDate(std::string_view key) const;
    DateTime readDate(std::string_view key, DateTime fallback) const { return readDate(key).value_or(fallback); }

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void setDate(std::string_view key, DateTime value) { setString(key, value.toSerial()); }

    void deleteKey(std::string_view key);
    void deleteAll();
    /// Never throws: changes that could not be written are logged, kept and tried again.
    void save();

private:
    struct Store;
    std::unique_ptr<Store> store;
};

inline Preferences& prefs() {
    return Preferences::instance();
}

}  // namespace solvary
