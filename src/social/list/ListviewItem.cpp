/*
 * Fills a list row from its descriptor. Texts and sprites go through helpers that tolerate null
 * and the other parts are checked in place, so a subclass may leave out whatever its layout lacks.
 * A row can be filled again with new data, so texts are overwritten even with empty ones.
 */
#include "social/list/ListviewItem.h"

namespace solvary {
namespace {

void setText(Label* label, const std::string& text) {
    if (label) label->setText(text);
}

// An empty sprite changes nothing: the image keeps what its layout or an earlier fill gave it.
void setSprite(Image* image, const Sprite& sprite) {
    if (image && sprite) image->setSprite(sprite);
}

}  // namespace

void ListviewItem::setData(const ListViewItemDesc& desc) {
    shown = desc;

    setText(indexText, desc.rowIndex);
    setText(leftText1, desc.leftText1);
    setText(leftText2, desc.leftText2);
    setText(rightText1, desc.rightText1);
    setText(rightBtnText, desc.rightBtnText);
    setText(leftBannerText, desc.leftBannerText);
    setText(notiText, desc.notiText);

    setSprite(backgroundImage, desc.backgroundSprite);
    setSprite(rightImage, desc.rightImage1Sprite);
    setSprite(rightBtnImage, desc.rightBtnSprite);
    setSprite(leftBannerImage, desc.leftBannerSprite);
    if (leftImage) {
        // The row keyed "0" is the shop's offer, whose picture has its own size.
        constexpr Vec2 offerPicture{110, 110};
        if (desc.leftImage1Url.empty() && desc.hiddenField1 == "0") leftImage->setSize(offerPicture);
        leftImage->show(desc.leftImage1Url, desc.leftImage1Sprite);
    }
    if (leftImage2) leftImage2->show(desc.leftImage2Url, desc.leftImage2Sprite);

    if (rightBtnImage) rightBtnImage->setColor(desc.rightBtnColor);
    if (leftBannerImage) {
        // `setSprite` above ignores an empty sprite, so a row without a banner has to hide the
        // image here, along with a text laid out under it.
        leftBannerImage->setActive(static_cast<bool>(desc.leftBannerSprite));
        leftBannerImage->setColor(desc.leftBannerColor);
    }
    if (leftImageMask) leftImageMask->setActive(desc.leftImageMaskStatus);
    if (notiImage) notiImage->setActive(desc.notiImageStatus);
}

}  // namespace solvary
