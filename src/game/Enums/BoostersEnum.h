/*
 * Numbers eleven boosters and maps them to text through EnumInfo. The values have a gap, so a
 * value must not be used as a row index or checked against the member count; EnumIsDefined and
 * EnumFromInt search the rows instead.
 */
#pragma once

#include <cstdint>

#include "game/Enums/EnumInfo.h"

namespace vc {

enum class BoostersEnum : std::int32_t {
    EnergyShaker_Video = 0,
    DoubleViews_Main = 1,
    TripleViews_Main = 2,
    DoubleForce_Main = 3,
    HireOperator_Main = 4,
    CoolIntegration_Moment = 5,
    GetInTrends_Moment = 6,
    HireCoolManager_Inf = 7,
    HireCoolOperator_Inf = 8,
    TripleForce_Inf = 9,
    // Value 10 has no member: EnumFromInt returns nullopt for it. This member sits at index 10 of
    // kMembers but has value 11, so an eleven-element array indexed by value would be overrun.
    DoubleForce_Video = 11,
};

template <>
struct EnumInfo<BoostersEnum> {
    static constexpr std::string_view kTypeName = "BoostersEnum";
    static constexpr std::array<EnumMember<BoostersEnum>, 11> kMembers{{
        {BoostersEnum::EnergyShaker_Video, "EnergyShaker_Video"},
        {BoostersEnum::DoubleViews_Main, "DoubleViews_Main"},
        {BoostersEnum::TripleViews_Main, "TripleViews_Main"},
        {BoostersEnum::DoubleForce_Main, "DoubleForce_Main"},
        {BoostersEnum::HireOperator_Main, "HireOperator_Main"},
        {BoostersEnum::CoolIntegration_Moment, "CoolIntegration_Moment"},
        {BoostersEnum::GetInTrends_Moment, "GetInTrends_Moment"},
        {BoostersEnum::HireCoolManager_Inf, "HireCoolManager_Inf"},
        {BoostersEnum::HireCoolOperator_Inf, "HireCoolOperator_Inf"},
        {BoostersEnum::TripleForce_Inf, "TripleForce_Inf"},
        {BoostersEnum::DoubleForce_Video, "DoubleForce_Video"},
    }};
};

}  // namespace vc
