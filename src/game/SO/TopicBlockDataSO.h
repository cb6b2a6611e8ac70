#pragma once

#include "engine/math/Color.h"

namespace vc {

// The colours of one room card of the topics panel (and of the task list opened from it).
class TopicBlockDataSO {
public:
    TopicBlockDataSO() = default;
    TopicBlockDataSO(engine::Color backOpen, engine::Color backClose, engine::Color headerBackOpen,
                     engine::Color headerBackClose)
        : _backOpenColor(backOpen),
          _backCloseColor(backClose),
          _headerBackOpenColor(headerBackOpen),
          _headerBackCloseColor(headerBackClose) {}

    const engine::Color& BackOpenColor() const { return _backOpenColor; }
    const engine::Color& BackCloseColor() const { return _backCloseColor; }
    const engine::Color& HeaderBackOpenColor() const { return _headerBackOpenColor; }
    const engine::Color& HeaderBackCloseColor() const { return _headerBackCloseColor; }

private:
    engine::Color _backOpenColor;
    engine::Color _backCloseColor;
    engine::Color _headerBackOpenColor;
    engine::Color _headerBackCloseColor;
};

}  // namespace vc
