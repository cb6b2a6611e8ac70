/*
 * Holds the constant tables that link members of one enumeration to members of another, and hands
 * them out by type. EnumExtention calls EnumTags<S>::Get() and scans the span it returns, forwards
 * from a member to its target or backwards from a target to the member. Links can be followed in
 * two steps: Room_2_Run leads to Sport_Cardio, and Sport_Cardio leads to RecordCardio. The tables
 * are compile-time data that nothing changes, so the spans stay valid for the whole run.
 */
#pragma once

#include <array>
#include <span>

#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/BackSoundEnum.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Enums/WardrobeCatergoryEnum.h"
#include "game/Extensions/ApplyTo.h"

namespace vc {

// The tags carried by enumeration members, in declared order. Members not listed carry none.
template <typename S>
struct EnumTags {
    // Chosen for an enumeration without a specialization below. The empty span makes both look-ups
    // in EnumExtention fall through to the caller's default instead of failing to compile.
    static constexpr std::span<const TagEntry<S>> Get() { return {}; }
};

namespace tags {
using A = AchievementEventEnum;
using T = TopicEnum;
using R = RoomEnum;
using E = EquipmentEnum;
using W = WardrobeCatergoryEnum;
using B = BackSoundEnum;

// Thirteen of the 27 topics are tagged. The Culinary, Magic and Game topics are absent, so asking
// for the achievement event of Culinary_Frying returns the caller's default.
inline constexpr std::array<TagEntry<T>, 13> kTopic{{
    {T::Music, ApplyTo::Of(A::RecordMusic)},
    {T::Dance, ApplyTo::Of(A::RecordDancing)},
    {T::Sport, ApplyTo::Of(A::RecordCharging)},
    {T::Sport_Force, ApplyTo::Of(A::RecordForce)},
    {T::Sport_Cardio, ApplyTo::Of(A::RecordCardio)},
    {T::Sport_Meditation, ApplyTo::Of(A::RecordMeditation)},
    {T::Dance_Disco, ApplyTo::Of(A::RecordDisco)},
    {T::Dance_Modern, ApplyTo::Of(A::RecordModernDance)},
    {T::Dance_Revolution, ApplyTo::Of(A::RecordDDR)},
    {T::Music_Guitar, ApplyTo::Of(A::RecordGuitar)},
    {T::Music_Singing, ApplyTo::Of(A::RecordSinging)},
    {T::Music_Playing, ApplyTo::Of(A::RecordInstrumental)},
    {T::Room_Collab, ApplyTo::Of(A::RecordCollab)},
}};

inline constexpr std::array<TagEntry<R>, 7> kRoom{{
    {R::LivingRoom, ApplyTo::Of(A::UpgradeLivingRoom)},
    {R::SportRoom, ApplyTo::Of(A::UpgradeSportRoom)},
    {R::DanceRoom, ApplyTo::Of(A::UpgradeDanceRoom)},
    {R::MusicRoom, ApplyTo::Of(A::UpgradeMusicRoom)},
    {R::Kitchen, ApplyTo::Of(A::UpgradeKitchenRoom)},
    {R::GameRoom, ApplyTo::Of(A::UpgradeGameRoom)},
    {R::MagicRoom, ApplyTo::Of(A::UpgradeTricksJokesRoom)},
}};

// Items are listed singly because the tagged ones are not a regular run: room 2 has items 1, 4 and
// 5, while rooms 3 and 4 have one each.
inline constexpr std::array<TagEntry<E>, 10> kEquipment{{
    {E::Room_1_Item_1, ApplyTo::Of(A::UpgradeItemArmchair)},
    {E::Room_1_Item_2, ApplyTo::Of(A::UpgradeItemShelf)},
    {E::Room_1_Item_3, ApplyTo::Of(A::UpgradeItemTV)},
    {E::Room_1_Item_4, ApplyTo::Of(A::UpgradeItemVase)},
    {E::Room_1_Item_5, ApplyTo::Of(A::UpgradeItemCarpet)},
    {E::Room_2_Item_1, ApplyTo::Of(A::UpgradeItemDumbbells)},
    {E::Room_2_Item_4, ApplyTo::Of(A::UpgradeItemBarbell)},
    {E::Room_2_Item_5, ApplyTo::Of(A::UpgradeItemTreadmill)},
    {E::Room_3_Item_4, ApplyTo::Of(A::UpgradeItemDJPult)},
    {E::Room_4_Item_5, ApplyTo::Of(A::UpgradeItemMicro)},
}};

inline constexpr std::array<TagEntry<W>, 5> kWardrobe{{
    {W::Top, ApplyTo::Of(A::BuyWardrobeTopItems)},
    {W::Bottom, ApplyTo::Of(A::BuyWardrobeBottomItems)},
    {W::Shoes, ApplyTo::Of(A::BuyWardrobeShoesItems)},
    {W::Glasses, ApplyTo::Of(A::BuyWardrobeGlassesItems)},
    {W::Hair, ApplyTo::Of(A::BuyWardrobeHairItems)},
}};

// These targets are topics, not achievement events. A direct look-up from a back sound to
// AchievementEventEnum finds no matching type name and returns the default; go through the topic
// first.
inline constexpr std::array<TagEntry<B>, 22> kBackSound{{
    {B::Room_1_Guitar_Play, ApplyTo::Of(T::Music)},
    {B::Room_1_Sport, ApplyTo::Of(T::Sport)},
    {B::Room_1_Dance, ApplyTo::Of(T::Dance)},
    {B::Room_2_Hard_Training, ApplyTo::Of(T::Sport_Force)},
    {B::Room_2_Run, ApplyTo::Of(T::Sport_Cardio)},
    {B::Room_2_Meditation, ApplyTo::Of(T::Sport_Meditation)},
    {B::Room_3_Disco, ApplyTo::Of(T::Dance_Disco)},
    {B::Room_3_Break_Dance, ApplyTo::Of(T::Dance_Modern)},
    {B::Room_3_Electro, ApplyTo::Of(T::Dance_Revolution)},
    {B::Room_4_Guitar, ApplyTo::Of(T::Music_Guitar)},
    {B::Room_4_Singing, ApplyTo::Of(T::Music_Singing)},
    {B::Room_4_Piano, ApplyTo::Of(T::Music_Playing)},
    {B::Room_5_Desserts, ApplyTo::Of(T::Culinary_Desserts)},
    {B::Room_5_Dishes, ApplyTo::Of(T::Culinary_Frying)},
    {B::Room_5_Shaking, ApplyTo::Of(T::Culinary_Shaking)},
    {B::Room_6_Arcades, ApplyTo::Of(T::Game_Arcade)},
    {B::Room_6_PS5, ApplyTo::Of(T::Game_Console)},
    {B::Room_6_VR, ApplyTo::Of(T::Game_VR)},
    {B::Room_7_Cards, ApplyTo::Of(T::Magic_Cards)},
    {B::Room_7_Focuses, ApplyTo::Of(T::Magic_Hat)},
    {B::Room_7_Jokes, ApplyTo::Of(T::Magic_Jokes)},
    {B::Room_Collab, ApplyTo::Of(T::Room_Collab)},
}};
}  // namespace tags

// A new table has no effect until a specialization like this returns it. Keep the specializations
// in this header, next to the primary template, because one declared after EnumTags has already
// been used for that type is ill-formed.
template <>
struct EnumTags<TopicEnum> {
    static constexpr std::span<const TagEntry<TopicEnum>> Get() { return tags::kTopic; }
};
template <>
struct EnumTags<RoomEnum> {
    static constexpr std::span<const TagEntry<RoomEnum>> Get() { return tags::kRoom; }
};
template <>
struct EnumTags<EquipmentEnum> {
    static constexpr std::span<const TagEntry<EquipmentEnum>> Get() { return tags::kEquipment; }
};
template <>
struct EnumTags<WardrobeCatergoryEnum> {
    static constexpr std::span<const TagEntry<WardrobeCatergoryEnum>> Get() {
        return tags::kWardrobe;
    }
};
template <>
struct EnumTags<BackSoundEnum> {
    static constexpr std::span<const TagEntry<BackSoundEnum>> Get() { return tags::kBackSound; }
};

}  // namespace vc
