/*
 * Fetches card pictures into the data folder, loads them from there into the shared image list,
 * and works out once which cards the player has already earned. A card is known by its exponent,
 * which forms both its file name and its download address. A fresh download is written to disk
 * first and then read back through GetSprite, the same path that stored pictures take.
 */
#include "meta/cards/CardCollectionManager.h"

#include <algorithm>

#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace solvary {
namespace {

constexpr std::string_view lastUnlockedKey = "LastUnlockCardIndex";

std::string cardName(int exp) {
    return "Numora_CARD_" + std::to_string(exp);
}

std::string cardPath(int exp) {
    return dataPath("CardImages/" + cardName(exp) + ".png");
}

}  // namespace

void CardCollectionManager::DownloadCardImage(int index) {
    try {
        // An index outside the card list makes at() throw, which ends in a log line instead of a
        // crash.
        const int exp = cardUnlockExponentialValues.at(index);
        if (!files::exists(cardPath(exp))) DownloadAndSaveTexture(exp);
    } catch (const std::exception& error) {
        log::debug("{}", error.what());
    }
}

void CardCollectionManager::DownloadAndSaveTexture(int exp) {
    const std::string bucket = setting("cards.bucketUrl");
    // Without a configured bucket nothing is downloaded, and pictures come only from the disk.
    if (bucket.empty()) return;

    const std::string url = bucket + "Cards%2F" + cardName(exp) + ".png?alt=media";
    Http::instance().send(
        {.url = url, .isDownload = true}, guarded([this, exp](const HttpResponse& response) {
            const PicturePtr picture = response.ok() ? Pictures::instance().decode(response.body) : nullptr;
            // Nothing is written on failure, so the file stays absent and a later
            // DownloadCardImage tries again.
            if (!picture) return log::debug("No picture for {}: {} {}", cardName(exp), response.status, response.error);
            files::write(cardPath(exp), Pictures::instance().encodePng(*picture));
            GetSprite(exp);
        }));
}

void CardCollectionManager::GetSprite(int exp) {
    // A card without a loadable file is left out, so a position in the list need not match the
    // card's index; the name tells which card it is.
    if (PicturePtr picture = Utillites::LoadPNG(cardPath(exp))) cardImageList.push_back({cardName(exp), picture});
}

void CardCollectionManager::GetAllSprites() {
    for (const int exp : cardUnlockExponentialValues) GetSprite(exp);
}

void CardCollectionManager::UpdateUnlockCardsAtStart() {
    // The stored key marks this as done, even when no card was earned and -1 was written.
    if (prefs().hasKey(lastUnlockedKey)) return;
    const int maxExp = globals().userProfile.maxExp;
    const auto earned = std::ranges::count_if(cardUnlockExponentialValues, [&](int exp) { return exp <= maxExp; });
    // A best block of 27 covers 10, 15, 20 and 25, so the count 4 becomes index 3; below 10 it
    // becomes -1.
    lastUnlockedCardIndex = static_cast<int>(earned) - 1;
    log::debug("Last unlocked card: {}, stored: {}, best block: {}", lastUnlockedCardIndex,
               prefs().getInt(lastUnlockedKey), maxExp);
    prefs().setInt(lastUnlockedKey, lastUnlockedCardIndex);
}

}  // namespace solvary
