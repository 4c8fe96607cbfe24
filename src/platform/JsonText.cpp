#include "platform/JsonText.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace solvary {

using Json = nlohmann::ordered_json;

namespace {

/// Builds the value from the reader's events in time proportional to the text: the library's own builder looks a
/// key up among all earlier keys of its object, and its depth callback scans the parent whenever a value closes.
/// Duplicate keys keep their first place and their last value, as with the library's builder.
class Builder {
public:
    explicit Builder(Json& root) : root(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return add(value); }
    bool string(Json::string_t& value) { return add(std::move(value)); }
    bool binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& name) {
        Open& object = open_.back();
        auto& entries = static_cast<Entries&>(object.value->get_ref<Json::object_t&>());
        std::optional<std::size_t> found;
        if (entries.size() < indexFrom) {
            for (std::size_t i = 0; i < entries.size() && !found; ++i) {
                if (entries[i].first == name) found = i;
            }
        } else {
            found = object.index.find(entries, name);
        }
        if (!found) {
            found = entries.size();
            entries.emplace_back(std::move(name), nullptr);
            if (entries.size() >= indexFrom) object.index.add(entries, *found);
        }
        slot = &entries[*found].second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    using Entries = Json::object_t::Container;

    /// Deep enough for every document of the game, shallow enough that what walks a value recursively has stack
    /// to spare.
    static constexpr std::size_t maxDepth = 32;
    /// Below this many keys a search is quicker than an index.
    static constexpr std::size_t indexFrom = 16;

    /// The places of an object's keys, by their hash, in a table that is never more than half full.
    class KeyIndex {
    public:
        std::optional<std::size_t> find(const Entries& entries, std::string_view name) const {
            if (slots.empty()) return std::nullopt;
            for (std::size_t at = hash(name) & mask();; at = (at + 1) & mask()) {
                if (slots[at] == 0) return std::nullopt;
                if (entries[slots[at] - 1].first == name) return slots[at] - 1;
            }
        }

        /// Adds the newest entry; on the first call, all of them.
        void add(const Entries& entries, std::size_t place) {
            if (2 * entries.size() <= slots.size()) return insert(entries, place);
            slots.assign(std::bit_ceil(4 * entries.size()), 0);
            for (std::size_t i = 0; i < entries.size(); ++i) insert(entries, i);
        }

    private:
        static std::size_t hash(std::string_view name) { return std::hash<std::string_view>()(name); }
        std::size_t mask() const { return slots.size() - 1; }

        void insert(const Entries& entries, std::size_t place) {
            std::size_t at = hash(entries[place].first) & mask();
            while (slots[at] != 0) at = (at + 1) & mask();
            slots[at] = place + 1;
        }

        std::vector<std::size_t> slots;  // places plus one; 0 is free
    };

    struct Open {
        Json* value;
        KeyIndex index;
    };

    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    Json* place(Json value) {
        if (open_.empty()) return &(root = std::move(value));
        Json& parent = *open_.back().value;
        if (parent.is_array()) {
            auto& items = parent.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *slot = std::move(value);
        return slot;
    }

    bool open(Json empty) {
        if (open_.size() == maxDepth) throw JsonError("The JSON is nested too deeply");
        // Earlier siblings may move as later ones arrive, but not while this value is open.
        open_.push_back({place(std::move(empty)), {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root;
    std::vector<Open> open_;
    Json* slot = nullptr;
};

}  // namespace

Json parseJson(std::string_view text, JsonComments comments) {
    Json value;
    Builder builder(value);
    try {
        Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, comments == JsonComments::Ignored);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    return value;
}

Json parseJsonOrNull(std::string_view text) {
    try {
        return parseJson(text);
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::string compactJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace solvary
