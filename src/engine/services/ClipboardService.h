#pragma once

#include <string>
#include <string_view>

namespace vc::engine {

// The system clipboard, as text.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;

    virtual bool SetText(std::string_view text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string GetText() const = 0;
};

}  // namespace vc::engine
