#pragma once

#include <string>

#include "engine/services/ClipboardService.h"

namespace vc::engine {

// A clipboard of the run's own (headless runs and tests).
class MemoryClipboard final : public ClipboardService {
public:
    bool SetText(std::string_view text) override {
        _text = std::string(text);
        return true;
    }
    std::string GetText() const override { return _text; }

private:
    std::string _text;
};

}  // namespace vc::engine
