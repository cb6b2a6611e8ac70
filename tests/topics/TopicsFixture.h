#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/TopicsController.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/UI/Panels/TopicInfoPanel.h"
#include "support/TestEngine.h"

namespace vc::test {

// The topics panel and the task info panel built from the shipped layouts and content, over a
// started player state. Every event of the panel is recorded as text.
class TopicsFixture : public ::testing::Test {
protected:
    TopicsFixture() {
        t.Engine().tweens = &tweens;
        t.Engine().ui = &ui;
        t.Engine().localization = &localization;
        dm.Awake();
        topics.Awake();
        info.Awake();
        dm.Start();
        topics.SelectTopicAction.Subscribe([this](RoomEnum r, TopicEnum tp) {
            events.push_back("Select:" + EnumName(r) + "/" + EnumName(tp));
        });
        topics.SelectClosedTopicAction.Subscribe([this](RoomEnum r, TopicEnum tp) {
            events.push_back("SelectClosed:" + EnumName(r) + "/" + EnumName(tp));
        });
        topics.CheckTopicAction.Subscribe([this](RoomEnum r, TopicEnum tp) {
            events.push_back("Check:" + EnumName(r) + "/" + EnumName(tp));
        });
        topics.SelectRoomAction.Subscribe(
            [this](RoomEnum r) { events.push_back("SelectRoom:" + EnumName(r)); });
    }
    ~TopicsFixture() override {
        info.Destroy();
        topics.Destroy();
        dm.Destroy();
    }

    void OpenPanel() {
        topics.OpenPanel();
        ui.RunLayout();
    }

    // Taps a topic button (or anything) of a room card by its path below the card.
    engine::InputOutcome TapCard(RoomEnum room, const std::string& below) {
        return ui.Tap("Topics/Sheet/Scroll/Content/" + EnumName(room) + "/" + below);
    }

    TopicUIModel& Cell(RoomEnum room, TopicEnum topic) {
        TopicModel* block = topics.GetTopicModel(room);
        EXPECT_NE(block, nullptr) << EnumName(room);
        TopicUIModel* cell = block != nullptr ? block->GetTopicUIModel(topic) : nullptr;
        EXPECT_NE(cell, nullptr) << EnumName(topic);
        return *cell;
    }

    void Advance(double seconds, float frame = 0.1f) {
        for (double done = 0.0; done + 1e-6 < seconds; done += frame) {
            t.Clock().BeginFrame(frame);
            tweens.Update(t.Clock());
        }
    }

    engine::LogCapture log;  // from the start, so it hears the panels being built
    TestEngine t;
    engine::TweenManager tweens;
    engine::UITree ui;
    engine::Localization localization{engine::Localization::DefaultDirectory()};
    GameScene scene{t.Engine()};
    // The scene's own; only these take their creation steps.
    DataManager& dm = *scene.Get<DataManager>();
    TopicsController& topics = *scene.Get<TopicsController>();
    TopicInfoPanel& info = *scene.Get<TopicInfoPanel>();
    std::vector<std::string> events;
};

}  // namespace vc::test
