/*
 * Copies text to and from the system clipboard through SDL, logging failed writes and returning an
 * empty string when there is nothing to read.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace vc::platform {

bool SdlClipboard::SetText(std::string_view text) {
    // SDL needs a terminating null, which a string_view may lack.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        engine::Log::Warning(std::string("Clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlClipboard::GetText() const {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    // SDL allocates the returned text, and the caller must release it.
    SDL_free(text);
    return result;
}

}  // namespace vc::platform
