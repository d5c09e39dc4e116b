/*
 * Checks that the rating dialog calls the host within the tap, while its box is still to shrink,
 * and that the stars take no input. SetUp() shows the dialog and drains the host calls, so each
 * test sees just what its own tap caused.
 */
#include "DialogTest.h"
#include "dialogs/Rate.h"

using testsupport::HostCall;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RateTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        rate = add(Rate::createDialog());
        rate->show();
        advance(0.3f);
        takeCalls();
    }
    Rate* rate = nullptr;
};

TEST_F(RateTest, TheButtonOpensTheStorePageDuringTheTapWhileTheDialogShrinks) {
    tap(get(rate, "rate"));
    EXPECT_THAT(takeCalls(), ElementsAre(HostCall{"onRateApp", {}}));
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_NONE);
    const std::vector<std::string> played = sounds();
    // Guards the index below, since size() - 2 would wrap round on a shorter list.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2], "sounds/Kivo_ButtonClick.mp3");
    EXPECT_EQ(played.back(), "sounds/Kivo_Window_Disappear.mp3");
    advance(0.1f);
    EXPECT_EQ(get(rate, "box")->getScale(), 0);
}

TEST_F(RateTest, TheStarsAreDecoration) {
    engine::Node* box = get(rate, "box");
    // Half of the box width of 588, at the height of the stars.
    tap(box->convertToWorldSpace(engine::Vec2(294, box->getContentSize().height * 0.57f)));
    advance(0.3f);
    EXPECT_EQ(ScreenState::current().openDialog(), DIALOG_RATE);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

}  // namespace
