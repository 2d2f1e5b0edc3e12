// Starting the engine for the tool: the seven defaults files named by the
// environment (or found in a --defaults directory), and start-up failures
// told in one line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"
#include "prefbase/engine/reader_internal.h"
#include "prefbase/platform/solra.h"
#include "tools/prefbase/engine_tool.h"

namespace prefbase::tool {

const char* const kStandardFileNames[CD_DEFAULT_FILE_COUNT] = {
    "main.dft", "modeling.dft", "cam.dft", "smd.dft", "bodydes.dft", "die.dft", "caemotion.dft",
};

namespace {

void use_defaults_directory(const std::string& directory)
{
    if (directory.empty())
        return;
    CD_default_file_s files[CD_DEFAULT_FILE_COUNT];
    cdUIgetDefaultFileInfo(files);
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        std::string path = (std::filesystem::path(directory) / kStandardFileNames[i]).string();
        // A variable that is set wins, as it would for a CAD process.
        setenv(files[i].envVariable, path.c_str(), 0);
    }
}

// Why the engine could not use one record, in the engine's own order of
// checks; empty when the record is usable.
std::string problem_with(const CD_default_file_s& file)
{
    if (file.path[0] == '\0') {
        const char* value = std::getenv(file.envVariable);
        if (value == nullptr || *value == '\0')
            return "the variable is not set (set it, or give --defaults DIR)";
        return "the path is longer than 256 characters";
    }
    if (CFI_is_directory(file.path))
        return "is a directory";
    FILE* stream = std::fopen(file.path, "r");
    if (stream == nullptr)
        return std::strerror(errno);
    std::fclose(stream);
    return {};
}

// The library's message of a start-up error, its line ends folded into blanks.
std::string one_line(const char* text)
{
    std::string line;
    for (const char* c = text; *c; ++c) {
        char next = *c == '\n' ? ' ' : *c;
        if (next == ' ' && (line.empty() || line.back() == ' '))
            continue;
        line += next;
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The first record that the engine could not read: files are read in table
// order and the first failure stops start-up.
[[noreturn]] void report_startup_failure(const QKS::Error::Exception& error)
{
    const CD_default_file_s* files = engine::default_files();
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        std::string problem = problem_with(files[i]);
        if (problem.empty())
            continue;
        std::string path = files[i].path[0] ? std::string(" ") + files[i].path : std::string();
        throw StartupError(std::string(files[i].description) + path + " (" + files[i].envVariable +
                           "): " + problem);
    }
    throw StartupError(one_line(error.what()));
}

} // namespace

void add_defaults_option(CLI::App* command, std::string& directory)
{
    command->add_option("--defaults", directory,
                        "directory holding the standard files main.dft, modeling.dft, cam.dft, smd.dft, "
                        "bodydes.dft, die.dft and caemotion.dft; used for each QKII_*_DEFAULTS_FILE variable "
                        "that is not set");
}

bool names_defaults_files(const std::string& directory)
{
    if (!directory.empty())
        return true;
    CD_default_file_s files[CD_DEFAULT_FILE_COUNT];
    cdUIgetDefaultFileInfo(files);
    for (const CD_default_file_s& file : files) {
        const char* value = std::getenv(file.envVariable);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

void start_engine(const std::string& directory)
{
    use_defaults_directory(directory);
    try {
        cd_ui_initialize();
    } catch (const QKS::Error::Exception& error) {
        if (error.askCode() != CDUI_ERROR_DEFAULTS_FILE)
            throw;
        report_startup_failure(error);
    }
}

} // namespace prefbase::tool
