/*
 * Checks which pictures a player's image accepts and what ends up in the cache on disk. An address
 * made from a social id goes through the local Facebook service and is kept under Images, while
 * any other web address is shown without being kept. The loopback server stands for the web, and
 * success is read from the sprite after a short wait, because pictures arrive later than the call
 * that asks for them.
 */
#include "foundation/util/ImageCacheManager.h"
#include "platform/Files.h"
#include "platform/engine/Stage.h"
#include "platform/local/LocalServices.h"
#include "social/pictures/PlayerPicture.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace solvary {
namespace {

class PlayerPictureTest : public GameTest {
protected:
    // The loopback servers of these tests are on a private address.
    void SetUp() override { startWith(R"({"pictures": {"privateHosts": true}})"); }

    void startWith(const std::string& settings) {
        // Settings are given before the start, so a game that SetUp already started has to quit
        // first. The picture belongs to the old scene and is made anew.
        if (picture) quit();
        options.settings = settings;
        startAtHome();
        picture = &stage().scene().add<PlayerPicture>();
    }

    // The same object is used again and again, so a false also proves that the picture shown
    // before was taken down.
    bool arrives(const std::string& address) {
        picture->show(address);
        wait(0.2);
        return picture->sprite().picture() != nullptr;
    }

    static std::string png(int side) {
        return Pictures::instance().encodePng(*Pictures::instance().art("avatars/1", side, side));
    }

    PlayerPicture* picture = nullptr;
};

TEST_F(PlayerPictureTest, SocialPicturesAreCachedInsideTheirFolder) {
    EXPECT_TRUE(arrives(player_pictures::address("123", "")));
    EXPECT_TRUE(files::exists(dataPath("Images/123.jpg")));
    // Ids with path characters must not become file names, neither above the folder nor inside it.
    arrives(player_pictures::address("../escaped", ""));
    arrives(player_pictures::address("456/picture?", ""));
    EXPECT_FALSE(files::exists(dataPath("escaped.jpg")));
    EXPECT_FALSE(files::exists(dataPath("Images/456.jpg")));

    // A kept file no larger than a stand-in's answer is passed over, as such an answer would be.
    files::write(ImageCacheManager::pathFor("321"), png(2));
    EXPECT_FALSE(arrives(player_pictures::address("321", "")));

    // Offline, only what was kept before can be shown.
    run("service network off");
    EXPECT_TRUE(arrives(player_pictures::address("123", "")));
    EXPECT_FALSE(arrives(player_pictures::address("789", "")));
}

TEST_F(PlayerPictureTest, OnlyRealPicturesFromTheWebAreShownAndNoneEntersTheCache) {
    LoopbackServer server;
    const auto serve = [&](const char* path, const std::string& body) {
        server.Get(path, [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "image/png");
        });
    };
    // The path looks like that of a social picture, but the host is another one, so it must not
    // fill the cache entry of 123.
    serve("/facebook/123/picture", png(128));
    serve("/tiny", png(2));
    serve("/garbage", std::string(5000, 'x'));
    const auto host = server.start();
    // A good picture, so only its local address can be the reason for refusing it.
    files::write(dataPath("local.png"), png(128));

    EXPECT_TRUE(arrives(host + "/facebook/123/picture?type=large"));
    EXPECT_FALSE(files::exists(ImageCacheManager::pathFor("123")));
    for (const auto& address : {host + "/tiny", host + "/garbage", host + "/missing", dataPath("local.png"),
                                "file://" + dataPath("local.png")}) {
        EXPECT_FALSE(arrives(address)) << address;
    }
}

TEST_F(PlayerPictureTest, ALargeSocialPictureIsKeptAndShownShrunk) {
    // 3000 by 2000 opaque white pixels of four bytes each, 24 million bytes in all.
    const Picture large{3000, 2000, std::vector<std::uint8_t>(std::size_t{3000} * 2000 * 4, 255)};
    LocalServices::instance().facebook.scriptedReply = {.body = Pictures::instance().encodePng(large)};
    EXPECT_TRUE(arrives(player_pictures::address("123", "")));
    EXPECT_EQ(picture->sprite().picture()->width, 160);

    const auto kept = Pictures::instance().decode(files::read(dataPath("Images/123.jpg")).value());
    // The kept file has the proportions of the original, 3 to 2, with a shorter side of 160.
    EXPECT_EQ(std::pair(kept->width, kept->height), std::pair(240, 160));
}

TEST_F(PlayerPictureTest, APictureAddressFromAnotherPlayerReachesNoPrivateHost) {
    // Starts again without the setting that lets SetUp's games reach private hosts.
    startWith("{}");
    LoopbackServer server;
    int asked = 0;
    server.Get("/me.png", [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.set_content(png(128), "image/png");
    });
    const auto host = server.start();
    // The text from the last colon on is the port, so the same server is tried by its address and
    // by the name localhost.
    for (const auto& address : {host + "/me.png", "http://localhost" + host.substr(host.rfind(':')) + "/me.png"}) {
        EXPECT_FALSE(arrives(address)) << address;
    }
    // Refusing the picture afterwards would not be enough: no request may be sent.
    EXPECT_EQ(asked, 0);
}

TEST_F(PlayerPictureTest, ALatePictureDoesNotLandOnWhatIsShownByThen) {
    picture->show(player_pictures::address("123", ""));
    // Asked for before the first picture has arrived, so the answer to the first call finds the
    // image showing something else.
    picture->show("", player_pictures::avatar("3"));
    wait(0.2);
    EXPECT_EQ(picture->sprite(), Sprite("avatars/3"));
}

}  // namespace
}  // namespace solvary
