// The screen stack and the player's profile.

#include "drive/SampleComponents.h"
#include "drive/Samples.h"
#include "drive/commands/Commands.h"
#include "foundation/format/BigInt.h"
#include "foundation/state/Globals.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {
namespace {

void open(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.word();
    // Sample components come before screens, so a component hides a screen of the same name, and a
    // "stressed" after its name is not read.
    if (showSampleComponent(name)) return driver.frame();
    const auto type = screenTypeNamed(name);
    const bool stressed = !arguments.empty() && arguments.choice({"stressed"}) == "stressed";
    const auto samples = stressed ? stressedSamples() : sampleScreens();
    // A known screen type without a sample is refused like an unknown name. Both checks stand
    // before pushScreen(), so a refused command leaves the stack as it was.
    if (!type || !samples.contains(*type)) throw std::invalid_argument("there is no screen named " + name);
    if (!ScreensManager::find()) throw std::runtime_error("this scene has no screens");
    screens().pushScreen(*type, samples.at(*type));
    // Runs a frame with the new screen before the command is answered.
    driver.frame();
}

// Parses the score and writes it again, so the state shows the number's own form; text that does
// not parse gives "0".
std::string withoutPadding(const std::string& score) {
    return BigInt::tryParse(score).value_or(0).toString();
}

void describe(Driver&, Json& state) {
    Json& names = state["screens"] = Json::array();
    // Without a screens manager the list stays empty, while the profile fields below are filled in
    // any scene.
    if (ScreensManager::find()) {
        for (const Screen* screen : screens().openScreens()) names.push_back(nameOf(screen->type()));
    }
    const UserProfile& profile = globals().userProfile;
    state["userId"] = profile.userId;
    state["diamonds"] = profile.stars;
    state["score"] = withoutPadding(profile.score);
    state["maxScore"] = withoutPadding(profile.maxScore);
}

}  // namespace

void addShellCommands(CommandTable& table) {
    table.commands.insert({"open", open});
    table.stateFields.push_back(describe);
}

}  // namespace solvary
