/*
 * Draws the messages tab and the friends tab into PNG files and checks a few pixels of each. SetUp
 * logs in and stores scores, friends, messages, avatar pictures and one timer, so that both tabs
 * have something to show. The test then builds the scene with open(), once the stored data are in
 * place. take() renders the running scene, loads the saved file again and hands the decoded
 * picture over for the pixel checks.
 */
#include <filesystem>

#include "engine/media/Image.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/storage/Settings.h"
#include "scenarios/SocialMenuScene.h"
#include "social/AvatarFiles.h"

using engine::Value;
using engine::ValueMap;

// Both tabs drawn with the software renderer over a sky-blue scene; the pictures are kept in
// the build folder ("social-messages.png", "social-friends.png") for a look.
class SocialMenuPicture : public SocialMenuScene {
protected:
    void SetUp() override {
        SocialMenuScene::SetUp();
        logIn();
        engine::Settings::getInstance()->setString("fbId", "me");
        writeScores({person("me", "Demo Player"), person("a", "Ana Lucía"), person("b", "Zoë Martin"),
                     person("c", "Marco Rossi"), person("twk", "Tallowick")});
        writeFriends({person("i1", "Hana Kobayashi"), person("i2", "Élodie Martin")});
        Value ask = request("ask", "a", "Ana Lucía", "m1");
        // request() has no argument for this entry, so it is added to the finished map.
        ask.asValueMap()["pos"] = Value(37);
        Value gift(ValueMap{{"type", Value("free_coins")}, {"fbId", Value("twk")}, {"name", Value("Tallowick")},
                            {"coins", Value(5)}, {"messageId", Value("twk_free_coins")}});
        writeMessages({ask, request("request_coins", "b", "Zoë Martin", "m2"), request("free_coins", "c", "Marco", "m3"),
                       gift});
        AvatarFiles::ensureFolder();
        // Only these three ids get an avatar file; the others have none, so both cases are drawn.
        // copy_file without options throws when the target exists, so the avatar folder must not
        // hold these files yet.
        for (const char* id : {"a", "b", "i1"})
            std::filesystem::copy_file(std::string(PICTORIA_RESOURCES) + "/w800/img/twk.jpg", AvatarFiles::pathFor(id));
        // The timer counts minutes: 1700000000 / 60 gives 28333333, so the stored value is
        // 28333323, ten minutes before the fixed clock.
        engine::Settings::getInstance()->setInt("timer_send_coins_to_b", kNowMinute - 10);
    }

    engine::Image take(const std::string& name) {
        const std::string path = std::string(PICTORIA_BINARY_DIR) + "/" + name;
        screenshot(path);
        std::optional<engine::Image> picture = engine::Image::load(path);
        EXPECT_TRUE(picture.has_value());
        // EXPECT_TRUE records a failed load but does not stop, so an empty picture has to be
        // returned here.
        return picture ? *picture : engine::Image();
    }
};

namespace {

bool isWhite(const engine::Image& picture, int x, int y) {
    const uint8_t* p = picture.pixel(x, y);
    // The margin of ten below 255 allows for small rounding in the blending; alpha is not looked
    // at.
    return p[0] > 245 && p[1] > 245 && p[2] > 245;
}

}  // namespace

TEST_F(SocialMenuPicture, PanelIsWhiteOverTheDimmedScene) {
    open();
    // At z-order -1 the colour lies behind the layer that carries the overlay. Its blue is 255, so
    // a value under 120 further down means that less than half of it is left.
    scene->addChild(engine::LayerColor::create(engine::Color4B(101, 213, 255, 255)), -1);
    openMessagesTab();
    const engine::Image messages = take("social-messages.png");
    // A failed load arrives as an empty picture; stopping here keeps the pixel reads of this
    // picture from running on it.
    ASSERT_EQ(messages.width(), 720);
    EXPECT_TRUE(isWhite(messages, 40, 1270)) << "the panel's bottom-left corner";
    const uint8_t* dimmed = messages.pixel(700, 1270);
    EXPECT_LT(dimmed[2], 120) << "the blue scene right of the panel is dimmed";

    openFriendsTab();
    const engine::Image friends = take("social-friends.png");
    EXPECT_TRUE(isWhite(friends, 40, 1270));
}
