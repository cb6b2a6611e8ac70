#pragma once

#include "engine/services/ClipboardService.h"

namespace vc::platform {

// The desktop clipboard through SDL (needs the video subsystem, which the window starts).
class SdlClipboard final : public engine::ClipboardService {
public:
    bool SetText(std::string_view text) override;
    std::string GetText() const override;
};

}  // namespace vc::platform
