/*
 * Brings the game up in dependency order: services and modules are made as members, then the
 * screen and scene tables are filled, and only then is the splash scene loaded by its name.
 * Registration has to come before loading, because the stage finds the scene under that name.
 */
#include "app/Application.h"

#include "app/CloudServices.h"
#include "app/Scenes.h"
#include "app/Screens.h"
#include "devtools/DevtoolsModule.h"
#include "foundation/FoundationModule.h"
#include "meta/MetaModule.h"
#include "platform/local/LocalServices.h"
#include "services/ServicesModule.h"
#include "shell/ShellModule.h"
#include "social/SocialModule.h"

namespace solvary {

/// In the order in which they need each other. Making a module fills the ports that it implements.
struct Application::Members {
    explicit Members(const std::string& cloud) : cloud(CloudLocation(cloud)) {}

    Stage stage;
    LocalServices localServices;
    CloudServices cloud;
    FoundationModule foundation;
    ServicesModule services;
    ShellModule shell;
    SocialModule social;
    MetaModule meta;
    DevtoolsModule devtools;
    ScreenCatalog screens;
};

Application::Application(Vec2 windowSize, const std::string& cloud) : members(std::make_unique<Members>(cloud)) {
    registerScreens(members->screens);
    registerScenes(stage());
    stage().setWindowSize(windowSize);
    stage().loadScene("Splash");
}

Application::~Application() {
    // Takes the scene down while the modules are still there, since members are destroyed only
    // after this body, in reverse order of declaration.
    stage().clear();
}

}  // namespace solvary
