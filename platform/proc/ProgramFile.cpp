/*
 * Reads the link Linux keeps to the running executable and turns a failure into a ProcError.
 */
#include "ProgramFile.h"

#include "ProcError.h"

namespace platform::proc {

std::filesystem::path programFile() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw ProcError("cannot find the program file: " + error.message());
    return file;
}

} // namespace platform::proc
