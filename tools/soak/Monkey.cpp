/*
 * Plays the game by drawing weighted random deeds, most of them sent as lines of the driver's
 * language, and checks the installation after each one. At intervals and after the last step it
 * restores the services and demands that play can go on and that the views agree with the board.
 * Choices come from one generator seeded by the trial, which also seeds the bots. A fault during a
 * step is thrown again with the seed, the step and the state of the game.
 */
#include "board/GameCore.h"
#include "drive/Bot.h"
#include "drive/Journeys.h"
#include "foundation/state/Globals.h"
#include "platform/engine/Stage.h"
#include "shell/dialogs/BlockingScreen.h"
#include "shell/screens/ScreensManager.h"
#include "soak/Installation.h"
#include "soak/Mutator.h"

namespace solvary::soak {
namespace {

constexpr int stepsBetweenRests = 150;
constexpr int triesToGetOut = 200;
/// Signing in as Ada then makes a developer.
constexpr const char* developerSettings = R"({"developer": {"ids": ["ada"]}})";

/// Does anything a player, the clock and the services can do, in any order and at any moment.
class Monkey {
public:
    explicit Monkey(const Trial& trial) : installation(trial), random(trial.seed) { install(); }

    void step() {
        using Deed = std::pair<int, void (Monkey::*)()>;
        // The weights add up to 1000, the bound of the roll below; with a smaller sum the search
        // would run off the table. A roll of 500 becomes 260 after the first entry, 20 after the
        // second and -30 after the third, which picks playOn.
        constexpr Deed byWeight[] = {
            {240, &Monkey::tapAButton},   {240, &Monkey::makeAMove},  {50, &Monkey::playOn},
            {80, &Monkey::touchTheBoard}, {70, &Monkey::fumble},      {35, &Monkey::goBack},
            {250, &Monkey::linger},       {10, &Monkey::leaveTheApp}, {15, &Monkey::upsetAService},
            {8, &Monkey::type},           {2, &Monkey::restart}};
        int roll = random.range(0, 1000);
        const Deed* deed = byWeight;
        while ((roll -= deed->first) >= 0) ++deed;
        (this->*deed->second)();
        check();
    }

    /// With the services back in order there must be a way on to playing, and the board must then look as it is.
    void comeToRest() {
        // The first line lifts a finger that fumble may have left down. The other two undo what
        // upsetAService may have switched off.
        for (const char* line : {"up", "service network on", "service cloud ok"}) run(line);
        for (int tries = 0; !isFreeToPlay(); ++tries) {
            if (tries == triesToGetOut) throw std::runtime_error("the player is stuck");
            // Three ways out take turns, because no single one leaves every state: a screen may
            // want its button tapped, while a board may want a move. After 200 tries in vain the
            // trial fails.
            if (tries % 3 == 0) goBack();
            if (tries % 3 == 1) tapAButton();
            if (tries % 3 == 2) touchTheBoard();
            run("wait 1");
            check();
        }
        // Away from the board there are no views to compare.
        if (!GameCore::find()) return;
        // Views may lag behind the board while they move, so they get some time to agree. Losing
        // the scene ends the wait without a fault.
        if (!game().waitUntil([] { return !GameCore::find() || journeys::viewsAmiss().empty(); }, 5)) {
            throw std::runtime_error(journeys::viewsAmiss());
        }
    }

    Driver& game() { return installation.game(); }

private:
    void run(const std::string& line) { installation.run(line); }

    /// Most players start far on, where the rare things happen.
    void install() {
        // Zero fills two of the seven places. It leaves the game as started after the wipe, so the
        // monkey meets the first start itself, without a stored game or a purse.
        constexpr int highestBlocks[] = {0, 0, 6, 9, 14, 40, 998};
        constexpr int purses[] = {0, 60, 5000};
        constexpr Viewport sizes[] = {{540, 960}, {540, 1200}, {768, 1024}};
        installation.wipe();
        installation.options.size = pick(sizes, random);
        installation.options.cloud = installation.folder / "cloud.sqlite";
        // One installation in four is iOS, and one in eight gets the developer settings.
        installation.options.device.os = random.range(0, 4) == 0 ? OsKind::Ios : OsKind::Android;
        installation.options.settings = random.range(0, 8) == 0 ? developerSettings : "";
        installation.start();
        const int highest = pick(highestBlocks, random);
        if (highest == 0) return;
        journeys::reachHome(game());
        globals().userProfile.stars = pick(purses, random);
        journeys::storeGame(journeys::gameAt(highest));
    }

    void check() {
        // Comes first, so that a fault is reported before a restart or a new installation clears
        // it away.
        installation.check();
        if (game().platform.device.quitAsked) restart();
        // Removing one's data blocks the game for good, as it should.
        if (!stage().scene().findAll<BlockingScreen>().empty()) install();
    }

    // At home a play button must be on offer. On the board input must be enabled, the cycle idle,
    // the game not over, and a new piece within the finger's reach. A screen on the stack rules
    // out both.
    bool isFreeToPlay() {
        if (!ScreensManager::find() || screens().stackCount() > 0) return false;
        const GameCore* core = GameCore::find();
        if (!core) return std::ranges::count(Finger::buttons(), "OnBtnPlayClick") > 0;
        return core->gate.inputsEnabled() && core->cycle.isIdle() && !core->cycle.gameOver &&
               core->newPieces.block1() && Finger::pointOn(core->newPieces);
    }

    void tapAButton() {
        // Left to itself it would seldom stay on the board for long.
        if (GameCore::find() && screens().stackCount() == 0 && random.range(0, 3) > 0) return makeAMove();
        auto buttons = Finger::buttons();
        // A developer's button that throws on purpose.
        std::erase(buttons, "onBtnTestException");
        if (!buttons.empty()) run("tap " + pick(buttons, random));
    }

    void makeAMove() {
        if (!GameCore::find()) return run("tap OnBtnPlayClick");
        run("# a move of the bot");
        // A fresh bot is seeded from the monkey's own generator, so the same seed gives it the
        // same draws. One in three is careless. Only logic errors are swallowed here; a runtime
        // error still fails the trial.
        try {
            Bot(game(), random.range(0, 3) == 0 ? Bot::Style::Careless : Bot::Style::Careful, random.next())
                .dropPiece();
        } catch (const std::logic_error&) {
            // The scene changed under the bot's hand.
        }
    }

    /// Milestones, locks and the game over are many moves away.
    void playOn() {
        // Asked again before each move, since the last one may have ended the scene or opened a
        // screen.
        for (int moves = 0; moves < 20 && GameCore::find() && screens().stackCount() == 0; ++moves) {
            makeAMove();
            run("wait 0.4");
        }
    }

    void touchTheBoard() {
        constexpr const char* gestures[] = {"tap-tile", "tap-tile", "drop", "tap-dock"};
        const char* gesture = pick(gestures, random);
        // The number runs from 0 to 43 whichever gesture is drawn.
        run(fmt::format("{} {}", gesture, random.range(0, 44)));
    }

    /// Half a gesture: other things happen while the finger is down.
    void fumble() {
        constexpr const char* events[] = {"down", "move", "move", "up"};
        const Vec2 window = stage().windowSize();
        // Reaches 20 pixels beyond each edge, so touches outside the window occur too.
        Vec2 pixel{random.between(-20, window.x + 20), random.between(-20, window.y + 20)};
        if (GameCore::find() && random.range(0, 3) == 0) {
            // A random point would seldom land here, so one try in three on the board aims at it.
            pixel = stage().toWindow(GameCore::instance().blockGeneratorRect.worldPosition());
        }
        run(fmt::format("{} {:.0f} {:.0f}", pick(events, random), pixel.x, pixel.y));
    }

    void goBack() { run("back"); }

    void linger() {
        constexpr double seconds[] = {0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 1, 2.5};
        run(fmt::format("wait {}", pick(seconds, random)));
    }

    void leaveTheApp() {
        constexpr int day = 86'400;
        // The negative entries let the clock run backwards, by up to 400 days.
        constexpr int seconds[] = {1, 30, 200, 900, 3600, day, 3 * day, 290 * day, -60, -day, -400 * day};
        run(fmt::format("background {}", pick(seconds, random)));
    }

    void upsetAService() {
        // A line listed twice is drawn twice as often: the network comes on in 2 of 20 draws and
        // goes off in 1. A change lasts until another one or comeToRest replaces it.
        constexpr const char* changes[] = {
            "network on",          "network on",        "network off", "cloud ok",      "cloud ok",   "cloud fail",
            "video reward",        "video reward",      "video skip",  "video fail",    "video none", "facebook ada",
            "facebook bob",        "facebook cancel",   "google ada",  "google cancel", "apple ada",  "apple cancel",
            "notifications allow", "notifications deny"};
        run(std::string("service ") + pick(changes, random));
    }

    void type() { run("type " + awkwardText(random)); }

    void restart() { installation.start(); }

    Installation installation;
    Random random;
};

}  // namespace

void playAtRandom(const Trial& trial) {
    Monkey monkey(trial);
    for (int step = 1; step <= trial.size; ++step) {
        try {
            monkey.step();
            // Steps count from 1. A trial of 100 rests once, at its end; one of 300 rests at 150
            // and 300.
            if (step % stepsBetweenRests == 0 || step == trial.size) monkey.comeToRest();
        } catch (const std::exception& fault) {
            // The state can hold awkward text that is not valid UTF-8. A strict dump would throw
            // here and hide the fault.
            const std::string state = monkey.game().state().dump(-1, ' ', false, Json::error_handler_t::replace);
            throw std::runtime_error(fmt::format("seed {}, step {}: {}\n{}", trial.seed, step, fault.what(), state));
        }
    }
}

}  // namespace solvary::soak
