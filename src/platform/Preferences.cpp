/*
 * Holds the preferences in a map that is filled from an SQLite table on construction and answers
 * the reads from then on. Setters and deletions change the map at once and only note the key as
 * unsaved; `save` then brings the rows of the noted keys into line with the map in one
 * transaction. A failed save leaves the notes in place, so a later call writes them again.
 */
#include "platform/Preferences.h"

#include <map>
#include <set>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Sqlite.h"

namespace solvary {
namespace {

// A damaged file is renamed first, so that the constructor then creates a fresh database at the
// same path and the store starts empty.
Sqlite openSound(const std::string& path) {
    Sqlite::moveAsideIfDamaged(path);
    return Sqlite(path);
}

SqlValue toSql(const Preferences::Value& value) {
    if (const auto* number = std::get_if<int>(&value)) return std::int64_t{*number};
    if (const auto* number = std::get_if<float>(&value)) return double{*number};
    return std::get<std::string>(value);
}

// Undoes `toSql`: an int widened to 64 bits or a float widened to double comes back unchanged.
// What is neither an integer nor a double becomes text.
Preferences::Value fromSql(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return static_cast<int>(*number);
    if (const auto* number = std::get_if<double>(&value)) return static_cast<float>(*number);
    return asText(value);
}

}  // namespace

struct Preferences::Store {
    Sqlite database;
    std::map<std::string, Value, std::less<>> values;
    // Keys whose rows may differ from `values`; one that is missing there stands for a row to
    // delete.
    std::set<std::string> unsaved;
    bool failing = false;

    template <class T>
    const T* find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    template <class T>
    void set(std::string_view key, T value) {
        // An equal value of the same type costs no write; the float 1 over the int 1 is a change,
        // since `find` then gives null.
        if (const T* old = find<T>(key); old && *old == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        unsaved.emplace(key);
    }

    void write(const std::string& key) {
        if (const auto found = values.find(key); found != values.end()) {
            database.execute("INSERT OR REPLACE INTO Preferences VALUES (?, ?)", {key, toSql(found->second)});
        } else {
            database.execute("DELETE FROM Preferences WHERE key = ?", {key});
        }
    }
};

Preferences::Preferences(const std::string& path) : store(std::make_unique<Store>(Store{openSound(path)})) {
    // The value column has no type, so that each value keeps its own.
    store->database.execute("CREATE TABLE IF NOT EXISTS Preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (const SqlRow& row : store->database.query("SELECT key, value FROM Preferences")) {
        store->values.emplace(asText(row[0]), fromSql(row[1]));
    }
    // A save that meets a lock is tried again in the next frame rather than holding up this one.
    store->database.script("PRAGMA busy_timeout = 0");
}

Preferences::~Preferences() {
    save();
}

bool Preferences::hasKey(std::string_view key) const {
    return store->values.contains(key);
}

std::optional<Preferences::Value> Preferences::get(std::string_view key) const {
    const auto found = store->values.find(key);
    if (found == store->values.end()) return std::nullopt;
    return found->second;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* value = store->find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const auto* value = store->find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = store->find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<DateTime> Preferences::getDate(std::string_view key) const {
    const auto* value = store->find<std::string>(key);
    return value ? DateTime::fromSerial(*value) : std::nullopt;
}

std::optional<DateTime> Preferences::readDate(std::string_view key) const {
    const auto date = getDate(key);
    // Tells a missing key, which gives nullopt, from a key that holds an int, a float or
    // unparsable text, which throws.
    if (!date && hasKey(key)) throw std::runtime_error("The preference " + std::string(key) + " holds no date");
    return date;
}

void Preferences::setInt(std::string_view key, int value) {
    store->set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    store->set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    store->set(key, std::string(value));
}

void Preferences::deleteKey(std::string_view key) {
    const auto found = store->values.find(key);
    if (found == store->values.end()) return;
    // The name belongs to the map entry, so it is copied before the entry is erased.
    store->unsaved.insert(found->first);
    store->values.erase(found);
}

void Preferences::deleteAll() {
    for (const auto& entry : store->values) store->unsaved.insert(entry.first);
    store->values.clear();
}

void Preferences::save() {
    if (store->unsaved.empty()) return;
    try {
        store->database.transaction([this] {
            for (const std::string& key : store->unsaved) store->write(key);
        });
        store->unsaved.clear();
        store->failing = false;
    } catch (const SqliteError& error) {
        // `exchange` returns the earlier state, so of several failures in a row only the first is
        // logged, until a save succeeds and resets the flag.
        if (!std::exchange(store->failing, true)) log::error("The preferences could not be saved: {}", error.what());
    }
}

}  // namespace solvary
