#pragma once

#include <string>
#include <utility>

#include "game/Modules/PopUpSystem/PopUpTextEnum.h"

namespace vc {

// One text to put into a pop-up when it opens.
class PopUpInfoBucket {
public:
    PopUpInfoBucket(PopUpTextEnum type, std::string info) : _key(type), _info(std::move(info)) {}

    PopUpTextEnum Key() const { return _key; }
    const std::string& Info() const { return _info; }

private:
    PopUpTextEnum _key;
    std::string _info;
};

}  // namespace vc
