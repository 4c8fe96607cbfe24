/*
 * Turns button names and canvas points into pointer and key events on the stage, and runs the
 * frame callback so that the game reacts to them. tap() gets its point from reach(), which picks
 * the front-most matching button and scrolls its list if needed. Whether a node can be pressed is
 * decided by pointOn(), which probes points until the input itself names that node as the target.
 */
#include "drive/Finger.h"

#include <algorithm>

#include "platform/Text.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TextField.h"

namespace solvary {
namespace {

constexpr int dragSteps = 4;

/// Tries the middle of what the canvas shows of a node first, then points all over it: something may lie across it.
template <class Test>
std::optional<Vec2> findPoint(const Node& node, Test accepts) {
    // At most 49 points, row by row from the middle row. On an area of 200 by 100 at the origin
    // the first is (100, 50), the next (60, 50).
    constexpr float fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    const Rect area = node.worldRect().intersection(stage().canvasRect());
    for (const float y : fractions) {
        for (const float x : fractions) {
            const Vec2 point = area.min + area.size() * Vec2{x, y};
            if (accepts(point)) return point;
        }
    }
    return std::nullopt;
}

// One inactive or untouchable ancestor is enough to rule the node out, so the check climbs to the
// root.
bool takesFingers(const Node& node) {
    return node.isActive() && node.isTouchable() && (!node.parent() || takesFingers(*node.parent()));
}

/// The list that hides some of the node, if a finger could scroll it.
ScrollView* listToScroll(const Node& node) {
    auto* list = node.findAncestor<ScrollView>();
    // If the overlap equals the node's own rectangle, the list shows all of it and there is
    // nothing to scroll.
    if (!list || list->worldRect().intersection(node.worldRect()) == node.worldRect()) return nullptr;
    // A hit counts when it lands on the list itself or on something whose nearest list is this
    // one, so a list covered by another screen is refused.
    const auto hitsTheList = [list](Vec2 point) {
        const Node* hit = stage().input().hit(point);
        return hit && (hit == list || hit->findAncestor<ScrollView>() == list);
    };
    return findPoint(*list, hitsTheList) ? list : nullptr;
}

// A button partly hidden by its list passes on the strength of the list alone; reach() looks for
// the actual point after scrolling.
bool canBeTapped(const Button& button) {
    return button.isInteractable() && takesFingers(button) && (listToScroll(button) || Finger::pointOn(button));
}

template <class T, class Test>
T* frontMost(Test accepts) {
    const auto nodes = stage().everything().findAll<T>();
    // Searched from the end, since the node found last is taken to lie in front.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](T* node) { return accepts(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

}  // namespace

void Finger::down(Vec2 position) {
    stage().input().pointerDown(position);
    frame();
}

void Finger::move(Vec2 position) {
    stage().input().pointerMove(position);
    frame();
}

void Finger::up() {
    stage().input().pointerUp();
    frame();
}

void Finger::tapAt(Vec2 position) {
    down(position);
    up();
}

void Finger::drag(Vec2 from, Vec2 to) {
    down(from);
    // From (0, 0) to (100, 0) the moves go to 25, 50, 75 and 100, so the finger is at its goal
    // before it lifts.
    for (int step = 1; step <= dragSteps; ++step) move(lerp(from, to, static_cast<float>(step) / dragSteps));
    up();
}

void Finger::back() {
    stage().input().backKey();
    frame();
}

void Finger::tap(std::string_view name) {
    // Down and up within one frame, or a button that is still flying in would slip from under the finger.
    stage().input().pointerDown(reach(name));
    up();
    // up() has run one frame; this second one makes a tap last as long as tapAt().
    frame();
}

Vec2 Finger::reach(std::string_view name) {
    const auto* button = frontMost<Button>([&](const Button& b) { return b.name() == name && canBeTapped(b); });
    // Scrolling moves the button, so its point is looked up only afterwards.
    if (ScrollView* list = button ? listToScroll(*button) : nullptr) list->scrollIntoView(*button);
    const auto point = button ? pointOn(*button) : std::nullopt;
    if (!point) throw std::runtime_error(fmt::format("no button named {} can be reached", name));
    return *point;
}

void Finger::type(std::string_view text) {
    auto* field = frontMost<TextField>([](const TextField& f) { return takesFingers(f) && pointOn(f); });
    if (!field) throw std::runtime_error("no text field can be reached");
    Input& input = stage().input();
    field->focus();
    input.key(Key::End);
    // Counts decoded characters, not bytes, because each Backspace is meant to remove one
    // character. The End key before it puts the caret behind them all.
    for (auto left = text::decode(field->text()).size(); left > 0; --left) input.key(Key::Backspace);
    input.text(text);
    frame();
}

std::vector<std::string> Finger::buttons() {
    std::vector<std::string> names;
    for (const Button* button : stage().everything().findAll<Button>()) {
        // The cheap tests come first: canBeTapped() may probe many points, so it is left out for
        // names already listed or empty.
        const bool listed = std::ranges::find(names, button->name()) != names.end();
        if (!listed && !button->name().empty() && canBeTapped(*button)) names.push_back(button->name());
    }
    return names;
}

std::optional<Vec2> Finger::pointOn(const Node& node) {
    return findPoint(node, [&](Vec2 point) { return stage().input().pressTarget(point) == &node; });
}

}  // namespace solvary
