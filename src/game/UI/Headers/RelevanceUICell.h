#pragma once

#include "engine/ui/ElementRef.h"

namespace vc {

// One step of a segmented relevance bar: shows its filled or its empty state.
class RelevanceUICell {
public:
    RelevanceUICell() = default;
    RelevanceUICell(engine::ElementRef emptyState, engine::ElementRef fillState)
        : _emptyState(emptyState), _fillState(fillState) {}

    void EnableFillState(bool enable) const;

private:
    engine::ElementRef _emptyState;
    engine::ElementRef _fillState;
};

}  // namespace vc
