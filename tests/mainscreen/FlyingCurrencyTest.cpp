/*
 * Flies currency icons over the main screen and checks how many leave, when the ready callback
 * comes and where the icons land. Send starts a flight and counts its callback in ready, while
 * Step and Advance move the manual clock. Flying counts the active icons of a pool, since an icon
 * is switched off once it has landed.
 */
#include <vector>

#include "mainscreen/MainScreenFixture.h"

namespace vc {
namespace {

// MainScreenFixture is a plain class, so its constructor has the screen built and started before
// the test body, and no SetUp is needed.
class FlyingCurrencyTest : public ::testing::Test, public test::MainScreenFixture {
protected:
    int Flying(const std::vector<engine::ElementRef>& pool) {
        int count = 0;
        for (const engine::ElementRef& icon : pool) {
            count += icon->ActiveSelf() ? 1 : 0;
        }
        return count;
    }
    void Send(CurrencyEnum kind, int amount) {
        flying.AddCurrency(engine::Vector2{540.0f, 600.0f}, kind, amount, [this] { ++ready; });
    }
    // Every launch of a full pool has happened, and no icon has landed yet.
    void UntilAllLaunched() { Advance(0.6f); }

    int ready = 0;
};

TEST_F(FlyingCurrencyTest, AmountPicksHowManyIconsFly) {
    struct Case {
        CurrencyEnum currency;
        int amount;
        int soft;
        int hard;
    };
    // The pool sizes are read from the scene, so the expectations follow the layout.
    const int softPool = static_cast<int>(flying._softCurrencyObjects.size());
    const int hardPool = static_cast<int>(flying._hardCurrencyObjects.size());
    // A positive amount launches that many icons, up to the pool size, so 3 sends three and 1000
    // the full pool. Zero and negative amounts launch the full pool too.
    for (const Case& c :
         {Case{CurrencyEnum::Soft, 0, softPool, 0}, Case{CurrencyEnum::Soft, 3, 3, 0},
          Case{CurrencyEnum::Soft, 1000, softPool, 0}, Case{CurrencyEnum::Hard, 5, 0, 5},
          Case{CurrencyEnum::Hard, -1, 0, hardPool}}) {
        SCOPED_TRACE(c.amount);
        ready = 0;
        Send(c.currency, c.amount);
        UntilAllLaunched();
        EXPECT_EQ(Flying(flying._softCurrencyObjects), c.soft);
        EXPECT_EQ(Flying(flying._hardCurrencyObjects), c.hard);
        EXPECT_EQ(ready, 1);
        // Lets the icons land, so the next row starts with both pools idle.
        Advance(1.0f);
        EXPECT_EQ(Flying(flying._softCurrencyObjects) + Flying(flying._hardCurrencyObjects), 0);
    }
}

TEST_F(FlyingCurrencyTest, SubscribersFlyNothingAndNeverCallBack) {
    // This currency has no icons, and its callback is dropped, so a caller must not wait for it.
    Send(CurrencyEnum::Subcrisbers, 5);
    Advance(3.0f);
    EXPECT_EQ(Flying(flying._softCurrencyObjects) + Flying(flying._hardCurrencyObjects), 0);
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(flying.IsFlying());
}

// The callback comes when the last icon leaves, while the icons are still on their way; they
// land on the balance icon and punch it.
TEST_F(FlyingCurrencyTest, ReadyWhenTheLastIconLeavesThenIconsLandOnTheTarget) {
    engine::UIElement& target = *flying._softCurrencyPoint.Get();
    const engine::Vector2 end = target.Transform().WorldPosition();
    Send(CurrencyEnum::Soft, 2);
    // After 0.06 s the second icon has yet to leave; after 0.12 s both are out, which triggers the
    // callback.
    Step(0.06f);
    EXPECT_EQ(ready, 0);
    Step(0.06f);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Flying(flying._softCurrencyObjects), 2);

    engine::UIElement& icon = *flying._softCurrencyObjects[0].Get();
    bool punched = false;
    // At most 60 frames, about one second, so an icon that never lands fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 && icon.ActiveSelf(); ++frame) {
        Step(1.0f / 60.0f);
    }
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_NEAR(icon.Transform().WorldPosition().x, end.x, 0.5f);
    EXPECT_NEAR(icon.Transform().WorldPosition().y, end.y, 0.5f);
    // The punch is brief, so a few half-length frames right after the landing look for a scale
    // above 1.
    for (int frame = 0; frame < 3; ++frame) {
        Step(1.0f / 120.0f);
        punched = punched || target.Transform().LocalScale().x > 1.0f;
    }
    EXPECT_TRUE(punched);
    Advance(10.0f);
    EXPECT_FLOAT_EQ(target.Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(ready, 1);
}

TEST_F(FlyingCurrencyTest, ANewFlightStillReportsTheOneItCutShort) {
    int first = 0;
    // Amount 0 launches the full pool, so this flight is still under way when the next one starts.
    flying.AddCurrency(engine::Vector2{}, CurrencyEnum::Soft, 0, [&first] { ++first; });
    Step(0.06f);
    Send(CurrencyEnum::Hard, 1);
    // The interrupted flight reports inside the new AddCurrency call, before another frame passes,
    // and must not report again later.
    EXPECT_EQ(first, 1);
    Advance(0.2f);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace vc
