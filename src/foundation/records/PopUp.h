#pragma once

#include <string>

namespace solvary {

/// Kinds of house popup. Each is also the preference key that counts its showings.
struct PopUpType {
    static constexpr const char* PUSH_POPUP = "PUSH_POPUP";
    static constexpr const char* INFO_POPUP = "INFO_POPUP";
    static constexpr const char* FB_LOGIN = "FB_LOGIN_POPUP";
    static constexpr const char* APP_REVIEW = "POPUP_APP_REVIEW";
    static constexpr const char* SHARE = "POPUP_SHARE";
};

struct PopUp {
    std::string PopUpType{};
    std::string Title{};
    std::string Message{};
    std::string BtnOkText{};
    std::string BtnCancelText{};
    bool BtnOkPressed = false;
    bool BtnCancelPressed = false;
    bool doShow = false;
    int popupCount = 0;  ///< How often this kind has been shown.
};

}  // namespace solvary
