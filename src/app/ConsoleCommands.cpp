/*
 * Runs one typed line against the current scene and answers with text to show. The console's own
 * verbs are tried first, and other lines go to the headless driver's parser. The scene is fetched
 * through the host on each use and not kept, because a restart replaces it. Restarts and resets
 * are only requested here; the program carries them out later, when no command is running inside
 * the scene.
 */
#include "app/ConsoleCommands.h"

#include <charconv>
#include <sstream>

#include "app/DriverCommand.h"
#include "engine/log/Log.h"
#include "engine/services/ApplicationService.h"
#include "engine/ui/UITree.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/RoomEnum.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"

namespace vc::app {
namespace {

// Splits on runs of whitespace, so extra spaces give no empty words and a blank line gives an
// empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Accepts the text only if the number uses all of it: "1e3" gives 1000, while "12x" stops at the x
// and fails. An empty text or a leading plus sign fails too. The locale plays no part, so the
// decimal mark is a point.
bool ToNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Gives the interface's answer as one line, with the detail in brackets only when there is one.
std::string Outcome(const engine::InputOutcome& outcome) {
    return outcome.Ok() ? "ok"
                        : std::string("refused: ") + engine::ToString(outcome.result) +
                              (outcome.detail.empty() ? "" : " (" + outcome.detail + ")");
}

}  // namespace

std::vector<std::string> ConsoleCommands::Help() {
    return {
        "advance S | away S | restart | state | tap PATH | type PATH TEXT | drag PATH DX DY",
        "add soft|hard|subscribers N: give currency",
        "room NAME: open a room (LivingRoom, SportRoom, ...)",
        "jump S: move the wall clock S seconds on (as if away)",
        "reset yes: back the save up and start over",
    };
}

// A blank line returns before logging, so pressing Enter on nothing leaves no trace in the log.
// Any verb not matched here falls through to the driver, so a verb added to this chain hides a
// driver command of the same name.
std::string ConsoleCommands::Execute(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) {
        return "ok";
    }
    engine::Log::Info("Console: " + line);
    std::string result;
    const std::string& verb = words[0];
    if (verb == "help") {
        for (const std::string& help : Help()) {
            result += help + "\n";
        }
        // Drops the line break after the last help line; the list is not empty, so there is a
        // character to remove.
        result.pop_back();
    } else if (verb == "add") {
        result = AddCurrency(words);
    } else if (verb == "room") {
        result = OpenRoom(words);
    } else if (verb == "jump") {
        double seconds = 0.0;
        if (words.size() != 2 || !ToNumber(words[1], seconds)) {
            result = "usage: jump SECONDS";
        } else {
            // Uses the same host call as the driver's away command, so the game sees a pause and a
            // resume around the moved clock.
            _host.away(seconds);
            result = "wall clock moved " + words[1] + " s";
        }
    } else if (verb == "reset") {
        result = Reset(words);
    } else {
        result = Driver(line);
    }
    // Only the log is cut to 200 characters, as a state report can be long; the caller gets the
    // full text.
    engine::Log::Info("Console: -> " + result.substr(0, 200));
    return result;
}

// Needs exactly three words and an amount above zero, so this command cannot take currency away.
// "add soft 50" adds 50 and echoes the number as it was typed.
std::string ConsoleCommands::AddCurrency(const std::vector<std::string>& words) {
    double amount = 0.0;
    if (words.size() != 3 || !ToNumber(words[2], amount) || amount <= 0.0) {
        return "usage: add soft|hard|subscribers N (N > 0)";
    }
    const std::pair<const char*, CurrencyEnum> kinds[] = {
        {"soft", CurrencyEnum::Soft},
        {"hard", CurrencyEnum::Hard},
        {"subscribers", CurrencyEnum::Subcrisbers},
    };
    auto* data = _host.scene().Get<DataManager>();
    for (const auto& [name, currency] : kinds) {
        if (words[1] == name && data != nullptr) {
            data->AddCurrecy(amount, currency);
            return "added " + words[2] + " " + name;
        }
    }
    return "unknown currency '" + words[1] + "' (soft, hard, subscribers)";
}

std::string ConsoleCommands::OpenRoom(const std::vector<std::string>& words) {
    const auto room = words.size() == 2 ? EnumParse<RoomEnum>(words[1]) : std::nullopt;
    // Default parses as a room name but is no room to open, so it is refused like an unknown name.
    if (!room || *room == RoomEnum::Default) {
        return "usage: room NAME (LivingRoom, SportRoom, DanceRoom, MusicRoom, Kitchen, "
               "GameRoom, MagicRoom, FootballRoom)";
    }
    auto* data = _host.scene().Get<DataManager>();
    if (data == nullptr) {
        return "no player state";
    }
    // Checked first so that UnlockRoom does not run again for a room the player already has.
    if (data->RoomDatas().count(*room) != 0) {
        return words[1] + " is already open";
    }
    data->UnlockRoom(*room);
    return "opened " + words[1];
}

// The literal word "yes" is required, so a bare "reset" only explains what would happen.
std::string ConsoleCommands::Reset(const std::vector<std::string>& words) {
    if (words.size() != 2 || words[1] != "yes") {
        return "this deletes the progress (a backup is kept): type 'reset yes' to confirm";
    }
    engine::ApplicationService* app = _host.scene().Engine().application;
    if (app == nullptr) {
        return "this build cannot restart";
    }
    // Only files the request. The scene and this console are still in use here, so the save is
    // replaced after the command has returned.
    app->RequestRestart({engine::ApplicationService::Restart::Kind::ResetSave, {}});
    return "resetting the save";
}

// Takes the untouched line instead of the split words, leaving it to the parser how to treat
// spaces in typed text. A parse failure returns the parser's message with a pointer to help.
std::string ConsoleCommands::Driver(const std::string& line) {
    std::string error;
    const auto command = DriverCommand::Parse(line, error);
    if (!command) {
        return error + " (help lists the commands)";
    }
    using K = DriverCommand::Kind;
    // May be null in a run without an interface, so the cases below test it before use.
    engine::UITree* ui = _host.scene().Engine().ui;
    switch (command->kind) {
        case K::Comment:
            return "ok";
        case K::Advance:
            _host.advance(command->seconds);
            return "advanced " + std::to_string(command->seconds) + " s";
        case K::Away:
            _host.away(command->seconds);
            return "away " + std::to_string(command->seconds) + " s";
        case K::Restart:
            if (engine::ApplicationService* app = _host.scene().Engine().application) {
                app->RequestRestart({});
                return "restarting";
            }
            return "this build cannot restart";
        case K::State:
            return _host.state();
        // Quit ends a headless script, but here it only tells the user how to close the window.
        case K::Quit:
            return "close the window to quit";
        case K::Tap:
            return ui != nullptr ? Outcome(ui->Tap(command->path)) : "no interface";
        case K::Type:
            return ui != nullptr ? Outcome(ui->TypeText(command->path, command->text))
                                 : "no interface";
        case K::Drag:
            return ui != nullptr ? Outcome(ui->Drag(command->path, command->dx, command->dy))
                                 : "no interface";
        case K::TapScene:
            if (ui == nullptr) {
                return "no interface";
            }
            // A tap on the scene is a press and a release at the same point; the command's dx and
            // dy carry that position, not a distance.
            ui->PointerDown({command->dx, command->dy});
            ui->PointerUp({command->dx, command->dy});
            return "tapped the scene";
    }
    return "ok";
}

}  // namespace vc::app
