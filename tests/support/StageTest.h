/*
 * Drives a bare stage by hand, with steps of a sixtieth of a second and a pointer fed straight
 * into its input.
 */
#pragma once

#include "platform/Log.h"
#include "platform/engine/Stage.h"
#include "support/PlatformTest.h"

namespace solvary {

/// A stage with two empty scenes, "First" and "Second".
class StageTest : public PlatformTest {
protected:
    StageTest() {
        for (const char* name : {"First", "Second"}) stage.addScene(name, [](Node&) {});
        stage.loadScene("First");
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) stage.step(1.f / 60);
    }

    void swipe(Vec2 from, Vec2 to) {
        stage.input().pointerDown(from);
        // From 0 to 100 the pointer passes 20, 40, 60, 80 and 100, with a frame after each, so it
        // is released exactly at the end.
        for (int i = 1; i <= 5; ++i) {
            stage.input().pointerMove(lerp(from, to, static_cast<float>(i) / 5));
            frames(1);
        }
        stage.input().pointerUp();
    }

    // A swipe over no distance, so a tap takes five frames too.
    void tap(Vec2 point) { swipe(point, point); }

    Stage stage;
    std::vector<std::string> calls;
};

}  // namespace solvary
