#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Singleton.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Tween.h"

namespace solvary {

/// The canvas, its scenes and the frame. A window or the driver feeds it time and input and draws its list.
/// An exception that escapes game code is caught here, and the game goes on.
class Stage : public Singleton<Stage> {
public:
    using SceneBuilder = std::function<void(Node& canvas)>;

    static constexpr Vec2 baseSize{1080, 1920};

    Stage();
    ~Stage();

    // --- The canvas: origin in the centre, y upward ---

    /// Taller windows gain height; wider ones get side bars.
    void setWindowSize(Vec2 pixels);
    Vec2 windowSize() const { return window; }
    Vec2 canvasSize() const { return root.size(); }
    Rect canvasRect() const { return root.rect(); }
    /// Height over width, never below 16 / 9.
    float aspectRatio() const { return root.size().y / root.size().x; }
    float pixelsPerUnit() const { return window.y / root.size().y; }
    /// Window pixels count from the top left.
    Vec2 toCanvas(Vec2 pixel) const;
    Vec2 toWindow(Vec2 canvasPoint) const;

    // --- Scenes ---

    /// The first scene added has build index 0.
    void addScene(std::string name, SceneBuilder builder);
    /// Takes effect between frames; the very first scene is built at once and starts with the first frame.
    void loadScene(std::string_view name);
    void reloadScene() { loadScene(sceneName()); }
    const std::string& sceneName() const;
    int sceneIndex() const { return activeScene; }
    /// The active scene's root, named "Canvas".
    Node& scene() { return *canvas; }
    /// Parents for nodes that survive scene loads. The overlay is drawn above the scene.
    Node& persistent() { return *persistentRoot; }
    Node& overlay() { return *overlayRoot; }
    /// The parent of all three.
    Node& everything() { return root; }
    /// Destroys every node now. The application does so before it destroys what the nodes use.
    void clear();

    // --- The frame ---

    /// Runs service answers, starts, updates, tweens and routines; then destroys nodes and changes the scene.
    void step(float seconds);
    float timeScale = 1;
    /// Game time stands still, whatever its scale, for as long as that node lives.
    void holdTimeFor(Node& cover) { timeHolder = cover; }
    /// Scaled seconds since the first frame.
    double time() const { return elapsed; }
    /// The last frame's length before scaling.
    float unscaledDeltaTime() const { return lastFrameSeconds; }

    /// False when `paint` would certainly give what it gave last.
    bool needsPaint() const { return changed; }
    void paint(DrawList& list);
    /// The nodes that put something on the canvas, back to front.
    std::vector<const Node*> nodesInSight();

    // --- Signals ---

    Input& input() { return input_; }
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    void setFocused(bool focused);
    void notifyQuit();

private:
    friend class Node;

    void broadcast(const std::function<void(Node&)>& callback);
    void runStarts();
    void runUpdates(float seconds);
    void deleteDoomed();
    void changeScene();

    Tweens tweens;
    Routines routines;
    std::vector<std::pair<std::string, SceneBuilder>> scenes;
    std::vector<Ref<Node>> starting;
    std::vector<Ref<Node>> updating;
    std::vector<Node*> doomed;
    Node root;
    Node* persistentRoot = nullptr;
    Node* canvas = nullptr;
    Node* overlayRoot = nullptr;
    Ref<Node> timeHolder;
    Input input_{root};
    Vec2 window = baseSize;
    int activeScene = -1;
    int nextScene = -1;
    double elapsed = 0;
    float lastFrameSeconds = 0;
    bool paused_ = false;
    bool changed = true;
};

inline Stage& stage() {
    return Stage::instance();
}

}  // namespace solvary
