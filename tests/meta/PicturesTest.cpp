/*
 * Checks pictures that the game makes or fetches: shared screenshots, player pictures and
 * collectable cards. The tests add the component to the running scene or call its manager, then
 * look at the files in the data folder as well as at what is shown. The fixture adds nothing to
 * its base, so each test has to start the game itself, after any option it sets.
 */
#include <filesystem>

#include "MetaTest.h"
#include "foundation/state/Constants.h"
#include "foundation/util/ImageCacheManager.h"
#include "foundation/util/Utillites.h"
#include "meta/cards/CardCollectionManager.h"
#include "meta/share/ScreenshotShareManager.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/engine/Stage.h"
#include "social/pictures/PlayerPicture.h"
#include "support/LoopbackServer.h"

namespace solvary {
namespace {

using PicturesTest = MetaTest;

TEST_F(PicturesTest, TheSharedScreenshotIsAJpegOfThePanelInsideTheDataFolder) {
    options.size = {540, 960};
    startWithClearHome();
    auto& sharing = stage().scene().add<ScreenshotShareManager>();
    globals().userProfile.userId = "u1";
    sharing.shareImage(11);
    EXPECT_THAT(files::read(dataPath("u1_11.jpg")).value(), testing::StartsWith("\xFF\xD8"));
    // 500 of the window's 540 pixels: the image is cropped to the panel. The loader reads the JPEG
    // despite its name.
    EXPECT_EQ(Utillites::LoadPNG(dataPath("u1_11.jpg"))->width, 500);
    EXPECT_FALSE(shows("I just created"));

    // Used as it stands in a file name, this id would lead out of the data folder. Resolving both
    // paths compares where the file really lies.
    globals().userProfile.userId = "../outside";
    sharing.shareImage(11);
    const std::filesystem::path shared = reports("share").at(1).values.at("path").get<std::string>();
    EXPECT_EQ(std::filesystem::canonical(shared).parent_path(), std::filesystem::canonical(options.dataFolder));

    sharing.shareImageToFB(11);
    EXPECT_EQ(topScreen(), "Loader");
    sharing.uploadImageCallback(Constants::Failure);
    EXPECT_EQ(topScreen(), "");
}

TEST_F(PicturesTest, APictureThatComesTooLateIsKeptButNotShown) {
    startWithClearHome();
    auto& picture = stage().scene().add<PlayerPicture>();
    picture.show("/111/picture?height=128&width=128");
    // The second call comes before the download has answered, so the late picture goes into the
    // cache but must not replace the avatar.
    picture.show("", "avatars/3");
    wait(0.5);
    EXPECT_TRUE(files::exists(ImageCacheManager::pathFor("111")));
    EXPECT_EQ(picture.sprite(), Sprite("avatars/3"));
}

TEST_F(PicturesTest, ACardIsDownloadedOnceAndOnlyIfItIsAPicture) {
    startWithClearHome();
    // The server's handler uses the image and the counter from its own thread, so both are
    // declared before the server and outlive it.
    const std::string png = Pictures::instance().encodePng({1, 1, {255, 0, 0, 255}});
    std::atomic<int> requests = 0;
    LoopbackServer bucket;
    bucket.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        response.set_content(request.path == "/o/Cards/Numora_CARD_10.png" ? png : "<html>", "image/png");
    });
    AppSettings::instance().merge(Json{{"cards", {{"bucketUrl", bucket.start() + "/o/"}}}}.dump());

    CardCollectionManager& cards = CardCollectionManager::instance();
    // Index 0 is fetched once and then found, index 1 is fetched but holds no picture, and 99 asks
    // for nothing, which makes two requests.
    for (const int index : {0, 0, 1, 99}) {
        cards.DownloadCardImage(index);
        wait(0.1);
    }
    EXPECT_EQ(requests, 2);
    ASSERT_EQ(cards.cardImageList.size(), 1u);
    EXPECT_TRUE(files::exists(dataPath("CardImages/Numora_CARD_10.png")));
    EXPECT_FALSE(files::exists(dataPath("CardImages/Numora_CARD_15.png")));
    cards.cardImageList.clear();
    cards.GetAllSprites();
    EXPECT_EQ(cards.cardImageList.size(), 1u);

    // The index stored for 20 stays at 2 when the second call comes with 100.
    for (const int maxExp : {20, 100}) {
        globals().userProfile.maxExp = maxExp;
        cards.UpdateUnlockCardsAtStart();
        EXPECT_EQ(run("pref LastUnlockCardIndex")["value"], 2);
    }
}

}  // namespace
}  // namespace solvary
