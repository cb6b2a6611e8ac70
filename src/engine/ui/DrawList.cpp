/*
 * Keeps the commands of one frame and, beside them, the text runs and strings they point to by
 * index. Clear starts a rebuild by resetting the counts; AddRun and AddString then overwrite old
 * slots and grow their vectors only past the end. So the counts, not the vector sizes, tell what
 * is live, and comparisons stop at them.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace vc::engine {

void DrawList::Clear() {
    _commands.clear();
    _runCount = 0;
    _stringCount = 0;
    AddString({});  // index 0: no sprite
}

bool DrawList::operator==(const DrawList& other) const {
    if (_commands != other._commands || _runCount != other._runCount ||
        _stringCount != other._stringCount) {
        return false;
    }
    // Slots past the counts may hold leftovers of a longer earlier list, so neither range may run
    // to end().
    return std::equal(_runs.begin(), _runs.begin() + static_cast<std::ptrdiff_t>(_runCount),
                      other._runs.begin()) &&
           std::equal(_strings.begin(), _strings.begin() + _stringCount, other._strings.begin());
}

bool DrawList::SameCommand(std::size_t index, const DrawList& other) const {
    if (index >= _commands.size() || index >= other._commands.size()) {
        return false;
    }
    DrawCommand a = _commands[index];
    DrawCommand b = other._commands[index];
    if (Sprite(a) != other.Sprite(b)) {
        return false;
    }
    std::span<const TextRun> runsA = Runs(a);
    std::span<const TextRun> runsB = other.Runs(b);
    // Positions are zeroed in the copies because equal content may sit at index 3 here and 7
    // there; runCount stays and is compared.
    a.firstRun = b.firstRun = 0;
    a.sprite = b.sprite = 0;
    return a == b && std::equal(runsA.begin(), runsA.end(), runsB.begin(), runsB.end());
}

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

std::uint32_t DrawList::AddRun(const TextRun& run) {
    if (_runCount < _runs.size()) {
        _runs[_runCount] = run;
    } else {
        _runs.push_back(run);
    }
    return static_cast<std::uint32_t>(_runCount++);
}

}  // namespace vc::engine
