/*
 * Parses the command line, then runs the app or exits with the parser's code.
 */
#include "app/AppMain.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = vc::app::ParseCommandLine(argc, argv, exitCode);
    if (!options) {
        return exitCode;
    }
    return vc::app::RunApp(*options);
}
