#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Enums/ButtonProgressEnum.h"

namespace vc {

// One channel award: its picture, its key and the subscribers needed to reach it.
class ButtonProgressDataSO {
public:
    ButtonProgressDataSO() = default;
    ButtonProgressDataSO(std::string sprite, vc::ButtonProgressEnum award,
                         std::int64_t unlockSubscribersCost)
        : _buttonSprite(std::move(sprite)),
          _buttonProgressEnum(award),
          _unlockSubscribersCost(unlockSubscribersCost) {}

    const std::string& ButtonSprite() const { return _buttonSprite; }
    vc::ButtonProgressEnum ButtonProgressEnum() const { return _buttonProgressEnum; }
    std::int64_t UnlockSubscribersCost() const { return _unlockSubscribersCost; }

    // VC_CONTENT_DIR/awards.json.
    static std::string DefaultPath();
    // The award ladder (`awards`), which must rise strictly. An entry with an error is logged
    // with the file, entry and field and left out; `errors` counts them.
    static std::vector<ButtonProgressDataSO> LoadList(const std::string& path,
                                                      int* errors = nullptr);
    static std::vector<ButtonProgressDataSO> ParseList(std::string_view json,
                                                       std::string_view source,
                                                       int* errors = nullptr);

private:
    std::string _buttonSprite;
    vc::ButtonProgressEnum _buttonProgressEnum = vc::ButtonProgressEnum::ProgressButton_1;
    std::int64_t _unlockSubscribersCost = 0;
};

}  // namespace vc
