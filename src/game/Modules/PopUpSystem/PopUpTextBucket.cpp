#include "game/Modules/PopUpSystem/PopUpTextBucket.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"

namespace vc {

engine::Text* PopUpTextBucket::Text() const {
    engine::UIElement* element = _text.Get();
    return element != nullptr ? element->Get<engine::Text>() : nullptr;
}

}  // namespace vc
