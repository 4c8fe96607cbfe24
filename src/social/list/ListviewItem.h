#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "social/list/ListViewItemDesc.h"
#include "social/pictures/PlayerPicture.h"

namespace solvary {

/// One row of a list. A subclass lays out the parts that it wants in `onCreate`; the others are skipped.
class ListviewItem : public Node {
public:
    virtual void setData(const ListViewItemDesc& desc);
    const ListViewItemDesc& data() const { return shown; }
    /// Fetch the row's pictures while the caller waits, and show what came; nothing calls them.
    bool loadLeftImage1Now() { return leftImage && leftImage->showNow(shown.leftImage1Url); }
    bool loadLeftImage2Now() { return leftImage2 && leftImage2->showNow(shown.leftImage2Url); }

protected:
    friend class ListViewManager;

    Image* backgroundImage = nullptr;
    Label* indexText = nullptr;
    Label* leftText1 = nullptr;
    Label* leftText2 = nullptr;
    Label* rightText1 = nullptr;
    PlayerPicture* leftImage = nullptr;
    PlayerPicture* leftImage2 = nullptr;
    Image* leftImageMask = nullptr;
    Image* rightImage = nullptr;
    /// Make the two texts children of their images, so that they hide with them.
    Image* leftBannerImage = nullptr;
    Label* leftBannerText = nullptr;
    Image* notiImage = nullptr;
    Label* notiText = nullptr;
    /// The list gives both buttons their handlers.
    Button* leftImageButton = nullptr;
    Button* rightButton = nullptr;
    Image* rightBtnImage = nullptr;
    Label* rightBtnText = nullptr;

private:
    ListViewItemDesc shown;
};

}  // namespace solvary
