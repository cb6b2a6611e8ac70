#pragma once

#include "popups/UiSceneFixture.h"

namespace vc::test {

using MenuFixture = UiSceneFixture;

}  // namespace vc::test
