#pragma once

#include <string>

#include "game/Enums/BloggersEnum.h"

namespace vc {

// One guest blogger who may offer a collaboration (content/collaborations.json).
struct CollaborationData {
    BloggersEnum _bloggerEnum = BloggersEnum::Vexo;
    std::string _bloggerIcon;       // on the main screen's button
    std::string _bloggerPopupIcon;  // on the offer
};

}  // namespace vc
