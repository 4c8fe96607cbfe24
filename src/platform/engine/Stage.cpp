/*
 * Keeps one tree of nodes, with three layers below its root, and runs it frame by frame. A frame
 * goes from a pending scene change and queued answers through starts, updates, tweens and routines
 * to the deletion of doomed nodes, and last to scene changes asked for on the way. Once a scene is
 * active, loadScene only stores an index, and doomed nodes wait in a list for deleteDoomed, so
 * code that is still running keeps its nodes. Starts, updates and scene builders each run inside
 * attempt, so one that throws does not stop the rest.
 */
#include "platform/engine/Stage.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/engine/Painter.h"

namespace solvary {
namespace {

/// A scene may load another as it starts; a few such hops are made without drawing the scenes between.
constexpr int maxSceneHopsPerFrame = 4;

Node& addLayer(Node& root, std::string name) {
    Node& layer = root.add(std::move(name));
    layer.fillParent();
    return layer;
}

}  // namespace

Stage::Stage() {
    root.isRoot_ = true;
    root.setSize(baseSize);
    // The layers are added from back to front; changeScene has to restore this order after it adds
    // a new canvas.
    persistentRoot = &addLayer(root, "Persistent");
    canvas = &addLayer(root, "Canvas");
    overlayRoot = &addLayer(root, "Overlay");
}

Stage::~Stage() {
    clear();
}

void Stage::clear() {
    // Each layer is emptied before the next is touched, the scene first, so scene nodes go while
    // overlay and persistent ones still exist. The layers themselves stay.
    for (Node* layer : {canvas, overlayRoot, persistentRoot}) {
        attempt([&] { layer->destroyChildren(); });
        deleteDoomed();
    }
}

void Stage::setWindowSize(Vec2 pixels) {
    window = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
    // The width stays 1080 and the height is at least 1920. A window of 1000 by 2000 gives 1080 by
    // 2160; one of 1920 by 1080 would give a height of 607.5, so 1920 holds. The floor of one
    // pixel above keeps this division off zero.
    attempt([&] { root.setSize({baseSize.x, std::max(baseSize.y, baseSize.x * window.y / window.x)}); });
    changed = true;
}

Vec2 Stage::toCanvas(Vec2 pixel) const {
    // Pixels count downward, so y flips: in a window of 1080 by 1920, pixel (0, 0) becomes (-540,
    // 960).
    return (pixel - window / 2) * Vec2{1, -1} / pixelsPerUnit();
}

Vec2 Stage::toWindow(Vec2 canvasPoint) const {
    return canvasPoint * Vec2{1, -1} * pixelsPerUnit() + window / 2;
}

void Stage::addScene(std::string name, SceneBuilder builder) {
    scenes.emplace_back(std::move(name), std::move(builder));
}

void Stage::loadScene(std::string_view name) {
    const auto found = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.first == name; });
    if (found == scenes.end()) throw std::invalid_argument("No scene is named " + std::string(name));
    // A second request before the change replaces the first.
    nextScene = static_cast<int>(found - scenes.begin());
    if (activeScene < 0) changeScene();
}

const std::string& Stage::sceneName() const {
    static const std::string none;
    return activeScene < 0 ? none : scenes[static_cast<std::size_t>(activeScene)].first;
}

void Stage::changeScene() {
    const int target = std::exchange(nextScene, -1);
    attempt([&] { canvas->destroy(); });
    deleteDoomed();
    // Set before the builder runs: a loadScene inside the builder then only leaves a request,
    // instead of entering this method again.
    activeScene = target;
    canvas = &addLayer(root, "Canvas");
    overlayRoot->bringToFront();
    attempt([&] { scenes[static_cast<std::size_t>(target)].second(*canvas); });
}

void Stage::step(float seconds) {
    lastFrameSeconds = seconds;
    // While time is held this is 0: updates still run, and unscaled tweens still get the real
    // seconds.
    const float scaled = timeHolder ? 0 : seconds * timeScale;
    elapsed += scaled;

    // Whatever this frame starts counts its time from the next one.
    tweens.beginFrame();
    routines.beginFrame();
    // A scene that the player left since the last frame must not run once more: it could save what was just deleted.
    if (nextScene >= 0) changeScene();
    if (auto* answers = MainQueue::find()) attempt([&] { answers->drain(); });
    // Nodes made by a builder or an answer start before their first update. The second call below
    // starts those that this frame's updates, tweens and routines made.
    runStarts();
    runUpdates(scaled);
    tweens.step(scaled, seconds);
    routines.step(scaled);
    runStarts();

    deleteDoomed();
    // A hop beyond the limit is not lost: nextScene stays set, and the next step begins with it.
    for (int hop = 0; nextScene >= 0 && hop < maxSceneHopsPerFrame; ++hop) {
        changeScene();
        runStarts();
    }
    input_.endFrame();
}

void Stage::runStarts() {
    while (!starting.empty()) {
        // A start may queue further nodes. The exchange leaves the member empty to collect them,
        // and the outer loop starts them in the same call.
        for (const auto& node : std::exchange(starting, {})) {
            if (!node || !node->enabled_ || node->started_) continue;
            // Set before the call, so a node queued twice, or one whose start throws, is not
            // started again.
            node->started_ = true;
            updating.push_back(node);
            attempt([&] { node->start(); });
        }
    }
}

void Stage::runUpdates(float seconds) {
    for (const auto& node : updating)
        if (node && node->enabled_) attempt([&] { node->update(seconds); });
    // Erased only after the walk, which runs on iterators into this list.
    std::erase_if(updating, [](const auto& node) { return !node || !node->updates_; });
}

void Stage::deleteDoomed() {
    // A doomed node may lie inside another, so all leave the tree before any is deleted.
    while (!doomed.empty()) {
        std::vector<std::unique_ptr<Node>> removed;
        for (Node* node : std::exchange(doomed, {})) removed.push_back(node->detach());
        // Every removed node is told while all of them still exist. Whatever gets doomed meanwhile
        // is taken by the next round of the loop.
        for (const auto& node : removed) node->notifyDestroyed();
        while (!removed.empty()) removed.pop_back();
    }
}

void Stage::paint(DrawList& list) {
    list.clear();
    Painter(list, canvasRect()).paint(root);
    changed = false;
}

std::vector<const Node*> Stage::nodesInSight() {
    DrawList list;
    std::vector<const Node*> nodes;
    // The draw list is thrown away, and `changed` stays as it is, because nothing reaches the
    // window here.
    Painter(list, canvasRect(), &nodes).paint(root);
    return nodes;
}

void Stage::broadcast(const std::function<void(Node&)>& callback) {
    for (Node* node : root.findAll<Node>())
        if (node->enabled_) attempt([&] { callback(*node); });
}

void Stage::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) input_.cancelPointer();
    broadcast([&](Node& node) { node.onPause(paused); });
}

void Stage::setFocused(bool focused) {
    broadcast([&](Node& node) { node.onFocus(focused); });
}

void Stage::notifyQuit() {
    broadcast([](Node& node) { node.onQuit(); });
}

}  // namespace solvary
