#include "devtools/screens/DevDBScreen.h"

#include "foundation/database/DatabaseManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/util/NativeShareOlder.h"
#include "platform/Preferences.h"

namespace solvary {

void DevDBScreen::build() {
    auto& list = dev::scrollingColumn(kit::page(*this, "DATABASE", HANDLER(OnBtnBack)));
    dev::menu(list,
              {
                  {"Profile", dev::clicking(HANDLER(OnBtnProfileClick))},
                  {"Last milestone", dev::clicking(HANDLER(OnBtnMileStoneDefClick))},
                  {"Query", dev::clicking(HANDLER(OnBtnQueryClick))},
              },
              dev::pageWidth);
    respText = &dev::output(list, dev::pageWidth);
}

void DevDBScreen::onOpen() {
    respText->setText(std::to_string(globals().userProfile.stars));
}

void DevDBScreen::OnBtnProfileClick() {
    auto profile = database().GetUserProfile().value_or(UserProfile{});
    // The dump leaves the device through the share sheet, so the sign-in token keeps its line and loses its value.
    profile.fbAccessToken.clear();
    constexpr auto pushTokenKey = "iOSPushToken";
    const std::string dump =
        dumpRecord(profile) + fmt::format("{}: {}\n", pushTokenKey, prefs().getString(pushTokenKey, ""));
    respText->setText(dump);
    NativeShareOlder::textShare(dump, "");
}

void DevDBScreen::OnBtnMileStoneDefClick() {
    if (const auto milestone = database().GetMileStoneDefById(Constants::infinityExp))
        respText->setText(dumpRecord(*milestone));
}

void DevDBScreen::OnBtnQueryClick() {
    // What is typed goes nowhere: the game runs no statement that comes from outside its own code.
    dev::ask({4, 200, "Like 1,12,2"}, {});
}

}  // namespace solvary
