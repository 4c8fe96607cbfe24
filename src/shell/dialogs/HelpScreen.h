/*
 * Lays out an empty dialog in build and fills it from the record in onOpen, so the pointers below
 * are valid only after build. Closing goes through OnBtnBack.
 */
#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {

/// A paragraph of help.
class HelpScreen : public ScreenOf<HelpScreenData> {
    void build() override {
        panel = &kit::dialog(*this, "", HANDLER(OnBtnBack));
        infoText = &kit::message(*panel, "", kit::type::body.aligned(TextAnchor::UpperLeft));
    }

    void onOpen() override {
        panel->title().setText(data.title);
        infoText->setText(data.infoText);
    }

    kit::Dialog* panel = nullptr;
    Label* infoText = nullptr;
};

}  // namespace solvary
