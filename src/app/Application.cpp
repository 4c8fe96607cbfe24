#include "app/Application.h"

#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"

namespace solvary {

struct Application::Members {
    Stage stage;
};

Application::Application(Vec2 windowSize, const std::string& /*cloud*/) : members(std::make_unique<Members>()) {
    stage().setWindowSize(windowSize);
    stage().addScene("Splash", [](Node& canvas) { canvas.addAt<Image>({}, {800, 400}, "ui/logo"); });
    stage().loadScene("Splash");
}

Application::~Application() {
    stage().clear();
}

}  // namespace solvary
