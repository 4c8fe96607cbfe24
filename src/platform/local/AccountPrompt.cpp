/*
 * Turns a name typed on a sheet, or a scripted one, into the signed-in account and keeps it in a
 * file. Each way to answer ends in `finish`, which stores a name before passing it on, so the
 * callback already finds it in `account()`.
 */
#include "platform/local/AccountPrompt.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/local/Later.h"
#include "platform/local/PlaceholderLook.h"
#include "platform/local/Sheet.h"

namespace solvary {

void AccountPrompt::ask(std::function<void(const std::string&)> onAnswer) {
    const auto finish = guarded([this, onAnswer](const std::string& named) {
        // Cancelling leaves an earlier account signed in.
        if (!named.empty()) remember(named);
        onAnswer(named);
    });
    later(*this, [this, finish] {
        // Tested before the script, so a scripted name also fails offline.
        if (isOffline()) return finish("");
        if (scriptedAnswer) return finish(*scriptedAnswer);
        Sheet::open({
            .icon = "icons/shield",
            .iconTint = placeholder::accent,
            .title = "Sign in with " + provider,
            .message = "This build checks no password. Name an account: the same name always finds the same progress.",
            .fieldHint = "Account name",
            .choices = {{"sheetCancel", "Cancel", [finish](const std::string&) { finish(""); }},
                        {"sheetSignIn", "Sign in", finish}},
        });
    });
}

// Reads the file once, then answers from memory; a missing file counts as signed out.
const std::string& AccountPrompt::account() const {
    if (!signedIn) signedIn = files::read(path()).value_or("");
    return *signedIn;
}

void AccountPrompt::remember(const std::string& account) {
    files::write(path(), account);
    signedIn = account;
}

std::string AccountPrompt::path() const {
    return dataPath("accounts/" + text::lower(provider));
}

}  // namespace solvary
