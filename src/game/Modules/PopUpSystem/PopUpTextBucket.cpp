/*
 * Resolves the stored element reference to its text component at each call.
 */
#include "game/Modules/PopUpSystem/PopUpTextBucket.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace vc {

engine::Text* PopUpTextBucket::Text() const {
    return _text.Get<engine::Text>();
}

}  // namespace vc
