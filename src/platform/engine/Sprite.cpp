/*
 * Sprites hold a pointer to a shared copy of their name, so equal names give equal pointers.
 */
#include "platform/engine/Sprite.h"

#include <set>

#include "platform/Text.h"

namespace solvary {
namespace {

const std::string* interned(std::string_view name) {
    // A set never moves its elements, so the pointers handed out stay valid as names are added.
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(name);
    return &*(found != names.end() ? found : names.emplace(name).first);
}

}  // namespace

Sprite::Sprite(std::string_view name) : name_(name.empty() ? nullptr : interned(name)) {}

Sprite Sprite::flag(std::string_view countryCode) {
    return std::string(flagPrefix) + text::lower(countryCode);
}

Sprite Sprite::inked(Color ink) const {
    Sprite copy = *this;
    copy.ink_ = ink.rgb();
    return copy;
}

}  // namespace solvary
