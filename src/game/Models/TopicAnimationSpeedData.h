#pragma once

namespace vc {

// How far taps speed a topic clip up.
struct TopicAnimationSpeedData {
    float _maxTopicAnimationSpeed = 4.0f;
    float _minTopicAnimationSpeed = 1.0f;
    float _topicAnimationStep = 0.05f;
};

}  // namespace vc
