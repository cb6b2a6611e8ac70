/*
 * Runs a tool if the command line names one; otherwise parses the options and starts the app.
 */
#include "app/AppMain.h"
#include "app/AppOptions.h"
#include "app/ToolCommands.h"

int main(int argc, char** argv) {
    if (auto toolExit = vc::app::RunToolCommand(argc, argv)) {
        return *toolExit;
    }
    int exitCode = 0;
    auto options = vc::app::ParseCommandLine(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    return vc::app::RunApp(*options);
}
