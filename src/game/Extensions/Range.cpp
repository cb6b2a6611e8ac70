#include "game/Extensions/Range.h"
