#include "devtools/screens/GoogleSignInTest.h"

#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/services/GoogleSignIn.h"
#include "social/signin/GoogleSignInManager.h"

namespace solvary {
namespace {

constexpr std::size_t linesKept = 5;

}  // namespace

void GoogleSignInTest::build() {
    auto& list = dev::scrollingColumn(kit::page(*this, "SIGN-IN TEST", HANDLER(OnBtnBack)));
    dev::menu(list,
              {{"Client id 1", HANDLER(key1)},
               {"Client id 2", HANDLER(key2)},
               {"Sign out", HANDLER(SignOut), kit::palette::red}},
              dev::pageWidth);
    statusText = &dev::output(list, dev::pageWidth);
}

void GoogleSignInTest::key1() {
    signIn(setting("google.webClientId"));
}

void GoogleSignInTest::key2() {
    const std::string second = setting("developer.secondWebClientId");
    signIn(second.empty() ? setting("google.webClientId") : second);
}

void GoogleSignInTest::signIn(const std::string& webClientId) {
    AddStatusText("Calling SignIn : " + webClientId);
    GoogleSignIn::instance().signIn({.webClientId = webClientId}, guarded([this](const GoogleSignIn::Result& result) {
                                        AddStatusText(GoogleSignInManager::describe(result));
                                    }));
}

void GoogleSignInTest::SignOut() {
    AddStatusText("Calling SignOut");
    GoogleSignIn::instance().signOut();
    AddStatusText("Calling Disconnect");
    GoogleSignIn::instance().disconnect();
}

void GoogleSignInTest::AddStatusText(const std::string& text) {
    log::error("GoogleSignIn: {}", text);
    if (messages.size() == linesKept) messages.erase(messages.begin());
    messages.push_back(text);

    std::string lines;
    for (const auto& message : messages) lines += '\n' + message;
    statusText->setText(lines);
}

}  // namespace solvary
