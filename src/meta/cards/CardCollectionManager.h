#pragma once

#include <string>
#include <vector>

#include "platform/Owner.h"
#include "platform/Picture.h"
#include "platform/Singleton.h"

namespace solvary {

struct CardData {
    std::string cardTitle;
    std::string quote;
    int index = 0;
    PicturePtr image;
    int cardValue = 0;
    bool isUnlocked = false;
};

struct CollectionData {
    std::string collectionTitle;
    int collectionValue = 0;
    int index = 0;
    PicturePtr image;
    int totalCards = 0;
    int totalUnlockedCards = 0;
    std::vector<CardData> cardData;
};

/// Cards that unlock with the player's best block. Each picture is downloaded once and kept in the data folder.
class CardCollectionManager : public Singleton<CardCollectionManager>, private Owner {
public:
    struct CardImage {
        std::string name;
        PicturePtr picture;
    };

    /// Downloads the card's picture unless it is on the device already.
    void DownloadCardImage(int index);
    /// Adds every picture on the device to `cardImageList`.
    void GetAllSprites();
    /// The first time only, unlocks the cards that the player's best block has earned.
    void UpdateUnlockCardsAtStart();
    /// Cards do not unlock during play.
    bool CheckIfNewCardUnlocked(int /*newExp*/) const { return false; }

    std::vector<CollectionData> collectionData;
    /// The block of each card, in card order.
    std::vector<int> cardUnlockExponentialValues{10, 15, 20, 25, 30, 40, 50, 75, 100};
    std::vector<CardImage> cardImageList;
    int lastUnlockedCardIndex = -1;

private:
    void DownloadAndSaveTexture(int exp);
    void GetSprite(int exp);
};

}  // namespace solvary
