// UpdateQorn: started hidden by the client, shows nothing to anyone.

#include "updater/core/UpdaterProgram.h"

#include "platform/proc/ProgramFile.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        return updater::runUpdateQorn(platform::proc::programFile().parent_path(),
                                      std::vector<std::string>(argv + 1, argv + argc), {});
    } catch (const std::exception& e) {
        std::cerr << "UpdateQorn: " << e.what() << '\n';
        return 1;
    }
}
