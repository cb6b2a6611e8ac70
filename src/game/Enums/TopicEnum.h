/*
 * Defines the topics, with consecutive values from 0 to 26, and the table of their names. Topics
 * sit in the middle of a chain of tags: the BackSoundEnum entries point at topics, and some topics
 * point on to AchievementEventEnum members. A tag stores its target as an integer plus a type
 * name, so both the numbers here and kTypeName take part in look-ups.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class TopicEnum : std::int32_t {
    None = 0,
    Games = 1,
    Music = 2,
    Dance = 3,
    Sport = 4,
    Vlog = 5,
    Experiment = 6,
    Collaboration = 7,
    // The prefix carries no link: Sport_Force is 8 and Sport is 4, and neither value can be worked
    // out from the other.
    Sport_Force = 8,
    Sport_Cardio = 9,
    Sport_Meditation = 10,
    Dance_Disco = 11,
    Dance_Modern = 12,
    Dance_Revolution = 13,
    Music_Guitar = 14,
    Music_Singing = 15,
    Music_Playing = 16,
    Magic_Cards = 17,
    Magic_Hat = 18,
    Magic_Jokes = 19,
    Culinary_Desserts = 20,
    Culinary_Frying = 21,
    Culinary_Shaking = 22,
    Game_Arcade = 23,
    Game_VR = 24,
    Game_Console = 25,
    Room_Collab = 26,
};

template <>
struct EnumInfo<TopicEnum> {
    // Compared with a tag's targetType to tell a topic from a member of another enumeration that
    // has the same integer, so it must differ from the other type names used in tags.
    static constexpr std::string_view kTypeName = "TopicEnum";
    static constexpr std::array<EnumMember<TopicEnum>, 27> kMembers{{
        {TopicEnum::None, "None"},
        {TopicEnum::Games, "Games"},
        {TopicEnum::Music, "Music"},
        {TopicEnum::Dance, "Dance"},
        {TopicEnum::Sport, "Sport"},
        {TopicEnum::Vlog, "Vlog"},
        {TopicEnum::Experiment, "Experiment"},
        {TopicEnum::Collaboration, "Collaboration"},
        {TopicEnum::Sport_Force, "Sport_Force"},
        {TopicEnum::Sport_Cardio, "Sport_Cardio"},
        {TopicEnum::Sport_Meditation, "Sport_Meditation"},
        {TopicEnum::Dance_Disco, "Dance_Disco"},
        {TopicEnum::Dance_Modern, "Dance_Modern"},
        {TopicEnum::Dance_Revolution, "Dance_Revolution"},
        {TopicEnum::Music_Guitar, "Music_Guitar"},
        {TopicEnum::Music_Singing, "Music_Singing"},
        {TopicEnum::Music_Playing, "Music_Playing"},
        {TopicEnum::Magic_Cards, "Magic_Cards"},
        {TopicEnum::Magic_Hat, "Magic_Hat"},
        {TopicEnum::Magic_Jokes, "Magic_Jokes"},
        {TopicEnum::Culinary_Desserts, "Culinary_Desserts"},
        {TopicEnum::Culinary_Frying, "Culinary_Frying"},
        {TopicEnum::Culinary_Shaking, "Culinary_Shaking"},
        {TopicEnum::Game_Arcade, "Game_Arcade"},
        {TopicEnum::Game_VR, "Game_VR"},
        {TopicEnum::Game_Console, "Game_Console"},
        {TopicEnum::Room_Collab, "Room_Collab"},
    }};
};

}  // namespace vc
