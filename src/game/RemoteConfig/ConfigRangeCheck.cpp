/*
 * Compares balance records and scalar values with fixed ranges and reports the first breach as
 * text. The checks look at raw members first; where a formula combines them, they also compute its
 * result at a high level, because members that pass singly can still overflow together. Room
 * records are measured against a defaults record as well, which sets the shortest list allowed.
 * Nothing is stored between calls, so the caller decides what happens to a refused value.
 */
#include "game/RemoteConfig/ConfigRangeCheck.h"

#include <array>
#include <climits>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/Enums/EnumInfo.h"
#include "game/RemoteConfig/RemoteConfigConstants.h"
#include "game/Utils/RewardCalculator.h"

namespace vc {
namespace {

// Inclusive bounds, or an open lower bound for values that must be above it.
struct Range {
    double min;
    double max;
    bool aboveMin = false;

    // NaN and both infinities fail whatever the bounds. With aboveMin a value equal to min fails
    // too: kPrice refuses 0 but takes 0.01, while kViewCoeff takes 0.
    bool Holds(double value) const {
        return std::isfinite(value) && (aboveMin ? value > min : value >= min) && value <= max;
    }
    std::string Describe() const {
        return fmt::format("{} {:g} to {:g}", aboveMin ? "above" : "from", min, max);
    }
};

std::string OutOf(std::string_view what, double value, const Range& range) {
    return fmt::format("{} {:g} ({})", what, value, range.Describe());
}

// Entries past minSize are range-checked too, so a longer list passes only if its extra values
// also fit. An empty result therefore lets the caller index the list up to minSize.
std::string CheckList(std::string_view where, std::string_view name,
                      const std::vector<double>& list, std::size_t minSize, const Range& range) {
    if (list.size() < minSize) {
        return fmt::format("{} {} has {} values, needs at least {}", where, name, list.size(),
                           minSize);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!range.Holds(list[i])) {
            return OutOf(fmt::format("{} {}[{}]", where, name, i), list[i], range);
        }
    }
    return {};
}

constexpr Range kPrice{0.0, 1e12, true};
constexpr Range kViewCoeff{0.0, 1e9};
constexpr Range kPriceCoeff{1.0, 10.0};
constexpr Range kPriceMult{0.0, 10.0};
constexpr Range kViewMult{0.0, 1e3};
constexpr Range kRewardPower{0.0, 100.0};
constexpr Range kIdleBaseIncome{0.0, 1e9};
constexpr Range kScarpFront{0.0, 1e6, true};
// Float members widen to double before the test. 0.1f becomes slightly more than 0.1, so a remote
// 0.1 still meets this lower bound.
constexpr Range kSmothTail{0.1, 100.0};
constexpr Range kInitialBalancer{-1e6, 1e6};
constexpr Range kFirstVideoSeconds{1.0, 86400.0};
constexpr Range kTaskTarget{1.0, 1e9};
constexpr Range kTaskReward{0.0, 1e6};

}  // namespace

std::string ConfigRangeCheck::Check(const ConfigProgressData& record) {
    if (!kRewardPower.Holds(record.videoRewardPower)) {
        return OutOf("videoRewardPower", record.videoRewardPower, kRewardPower);
    }
    if (!kIdleBaseIncome.Holds(record.idleBaseIncome)) {
        return OutOf("idleBaseIncome", record.idleBaseIncome, kIdleBaseIncome);
    }
    return {};
}

std::string ConfigRangeCheck::Check(const ConfigVideoLenghtsData& record) {
    const std::array<std::tuple<std::string_view, double, Range>, 3> members{{
        {"scarpFront", record.scarpFront, kScarpFront},
        {"smothTail", record.smothTail, kSmothTail},
        {"initialBalancer", record.initialBalancer, kInitialBalancer},
    }};
    for (const auto& [name, value, range] : members) {
        if (!range.Holds(value)) {
            return OutOf(name, value, range);
        }
    }
    // The length grows with the video number, so the first and a far one bound them all.
    const double first = RewardCalculator::VideoLengthFormula(record, 1);
    if (!kFirstVideoSeconds.Holds(first)) {
        return OutOf("length of video 1", first, kFirstVideoSeconds);
    }
    const double far = RewardCalculator::VideoLengthFormula(record, kCheckedVideoLevel);
    // Written as a negated less-than so that NaN, which compares false, is refused along with
    // lengths too large for an int.
    if (!(far < static_cast<double>(INT_MAX))) {
        return fmt::format("length of video {} {:g} (below {})", kCheckedVideoLevel, far, INT_MAX);
    }
    return {};
}

std::string ConfigRangeCheck::Check(RoomEnum room, const ConfigUpgradesData& record,
                                    const ConfigUpgradesData& defaults) {
    const std::string where = EnumName(room);
    const std::array<
        std::tuple<std::string_view, const std::vector<double>*, const std::vector<double>*, Range>,
        5>
        lists{{
            {"itemInitiallPrice", &record.itemInitiallPrice, &defaults.itemInitiallPrice, kPrice},
            {"itemViewCoeff", &record.itemViewCoeff, &defaults.itemViewCoeff, kViewCoeff},
            {"itemPriceCoeff", &record.itemPriceCoeff, &defaults.itemPriceCoeff, kPriceCoeff},
            {"itemPriceMult", &record.itemPriceMult, &defaults.itemPriceMult, kPriceMult},
            {"itemViewMult", &record.itemViewMult, &defaults.itemViewMult, kViewMult},
        }};
    for (const auto& [name, list, builtIn, range] : lists) {
        if (std::string error = CheckList(where, name, *list, builtIn->size(), range);
            !error.empty()) {
            return error;
        }
    }
    // The indexing below rests on the loop above: each list is at least as long as its own
    // default, so the default price, coefficient and multiplier lists must share one length. Extra
    // remote items past the defaults get no price check.
    const std::size_t items = defaults.itemInitiallPrice.size();
    for (std::size_t i = 0; i < items; ++i) {
        // With price 84, coefficient 1.11 and multiplier 1 this is 84 * 1.11^100, about 2.86
        // million. At the range limits it is 1e12 * 10^(10 * 100), which overflows a double to
        // infinity, so the separate ranges are not enough.
        const double price =
            record.itemInitiallPrice[i] *
            std::pow(record.itemPriceCoeff[i], record.itemPriceMult[i] * kCheckedItemLevel);
        if (!std::isfinite(price)) {
            return fmt::format("{} item {} price at level {} is not a finite number", where, i,
                               kCheckedItemLevel);
        }
    }
    return {};
}

std::string ConfigRangeCheck::Check(RoomEnum room, const ConfigRoomTaskData& record,
                                    const ConfigRoomTaskData& defaults) {
    const std::string where = EnumName(room);
    if (std::string error = CheckList(where, "roomTaskTargetValues", record.roomTaskTargetValues,
                                      defaults.roomTaskTargetValues.size(), kTaskTarget);
        !error.empty()) {
        return error;
    }
    return CheckList(where, "roomTaskRewards", record.roomTaskRewards,
                     defaults.roomTaskRewards.size(), kTaskReward);
}

// A key that is not in the table passes unchecked, so a new numeric key needs its own row here.
// For example, click_booster_start with 0 is refused because its range starts at 1.
std::string ConfigRangeCheck::CheckValue(std::string_view key, std::int64_t value) {
    static const std::array<std::pair<std::string_view, Range>, 4> kRanges{{
        {RemoteConfigConstants::click_booster_multiply, {1.0, 100.0}},
        {RemoteConfigConstants::click_booster_start, {1.0, 1000.0}},
        {RemoteConfigConstants::click_booster_limit, {1.0, 1000.0}},
        {RemoteConfigConstants::click_booster_time, {1.0, 86400.0}},
    }};
    for (const auto& [name, range] : kRanges) {
        if (name == key && !range.Holds(static_cast<double>(value))) {
            return fmt::format("{} {} ({})", key, value, range.Describe());
        }
    }
    return {};
}

}  // namespace vc
