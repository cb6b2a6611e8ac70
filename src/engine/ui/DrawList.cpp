/*
 * Refills the frame's lists in place: Clear resets the run and string counts, and later adds
 * overwrite old slots before growing.
 */
#include "engine/ui/DrawList.h"

namespace vc::engine {

void DrawList::Clear() {
    _commands.clear();
    _runCount = 0;
    _stringCount = 0;
    AddString({});  // index 0: no sprite
}

// The reference holds only until the next Add, which may reallocate.
DrawCommand& DrawList::Add(DrawCommandType type) {
    DrawCommand& command = _commands.emplace_back();
    command.type = type;
    return command;
}

std::uint32_t DrawList::AddString(std::string_view value) {
    if (_stringCount < _strings.size()) {
        _strings[_stringCount].assign(value);
    } else {
        _strings.emplace_back(value);
    }
    return _stringCount++;
}

// A command's runs must be added back to back to form one range.
std::uint32_t DrawList::AddRun(const TextRun& run) {
    if (_runCount < _runs.size()) {
        _runs[_runCount] = run;
    } else {
        _runs.push_back(run);
    }
    return static_cast<std::uint32_t>(_runCount++);
}

}  // namespace vc::engine
