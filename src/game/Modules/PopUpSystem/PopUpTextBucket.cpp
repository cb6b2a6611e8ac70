/*
 * Looks up the text component through the stored element reference afresh on every call.
 */
#include "game/Modules/PopUpSystem/PopUpTextBucket.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/UI/Custom/ComponentOf.h"

namespace vc {

engine::Text* PopUpTextBucket::Text() const {
    return ComponentOf<engine::Text>(_text);
}

}  // namespace vc
