/*
 * Keeps a developer's board choices in the preferences and reads them back in place of the normal
 * values. A new limit reaches a running game at once, while a new board size needs the scene to be
 * built again.
 */
#include "board/DevSettings.h"

#include "board/GameCore.h"
#include "board/rules/NumberList.h"
#include "foundation/state/Globals.h"
#include "foundation/state/UIGlobals.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/engine/Stage.h"
#include "shell/Economy.h"

namespace solvary::dev_settings {
namespace {

constexpr const char* limitKey = "devWinUpdateLimit";
constexpr const char* colsKey = "boardSize_w";
constexpr const char* rowsKey = "boardSize_h";
constexpr int normalWinUpdateLimit = 2;

int overridden(const char* key, int normal) {
    // A stored choice stays in the preferences but has no effect while the developer flag is off.
    return uiGlobals().isDeveloperUser ? prefs().getInt(key, normal) : normal;
}

}  // namespace

void dev_onWinUpdateLimitEntered(std::string_view limitStr) {
    // Text that is no number counts as 0 and is refused like one.
    const int limit = text::toInt(limitStr).value_or(0);
    if (limit <= 0) return;
    prefs().setInt(limitKey, limit);
    if (auto* core = GameCore::find()) core->progression.winUpdateLimit = limit;
}

void dev_onBoardSizeEntered(std::string_view sizeStr) {
    const auto size = parseNumberList(sizeStr);
    // The text has columns first, `exists` wants rows first: "5,7" is looked up as 7 rows and 5
    // columns.
    if (size.size() < 2 || !BoardShape::exists(size[1], size[0])) {
        log::warn("There is no board of the size \"{}\"", sizeStr);
        return;
    }
    prefs().setInt(colsKey, size[0]);
    prefs().setInt(rowsKey, size[1]);
    // Turned off before the deletion, so that a save on the way out cannot bring the old board's
    // game back.
    if (auto* core = GameCore::find()) core->gameCanSave = false;
    Economy::instance().deleteSavedGame();
    stage().reloadScene();
}

int winUpdateLimit() {
    return overridden(limitKey, normalWinUpdateLimit);
}

BoardShape boardShape() {
    const int rows = overridden(rowsKey, globals().boardSize_Rows);
    const int cols = overridden(colsKey, globals().boardSize_Cols);
    return BoardShape::chooseBoardShape(BoardShape::exists(rows, cols) ? rows : globals().boardSize_Rows);
}

}  // namespace solvary::dev_settings
