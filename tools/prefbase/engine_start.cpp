// Starting the engine for the tool: the seven defaults files of a
// --defaults directory or of the environment, and start-up failures told in
// one line.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine_tool.h"
#include "input_files.h"
#include "prefbase/boundary.h"
#include "prefbase/defaults.h"

namespace prefbase::tool {

const char* const kStandardFileNames[CD_DEFAULT_FILE_COUNT] = {
    "main.dft", "modeling.dft", "cam.dft", "smd.dft", "bodydes.dft", "die.dft", "caemotion.dft",
};

namespace {

std::vector<DefaultsFile> table_files()
{
    CD_default_file_s records[CD_DEFAULT_FILE_COUNT];
    cdUIgetDefaultFileInfo(records);
    std::vector<DefaultsFile> files;
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i)
        files.push_back({i, records[i].option, records[i].description, records[i].envVariable, {}, {}, false});
    return files;
}

std::string variable_value(const std::string& variable)
{
    const char* value = std::getenv(variable.c_str());
    return value ? value : "";
}

// The file of each variable: DIR's standard file, or what the variable names.
std::vector<DefaultsFile> choose_files(const SiteOptions& options)
{
    require_named_directory(options);
    std::vector<DefaultsFile> files = table_files();
    for (DefaultsFile& file : files) {
        std::string fromVariable = variable_value(file.variable);
        if (options.directory.empty() || (options.environmentOverrides && !fromVariable.empty())) {
            file.path = fromVariable;
            file.source = file.variable;
            file.overridden = !options.directory.empty();
        } else {
            file.path = (std::filesystem::path(options.directory) / kStandardFileNames[file.index]).string();
            file.source = "--defaults";
        }
    }
    return files;
}

// Overrides are in effect although a directory was given: said where the
// report does not go.
void note_overrides(const std::vector<DefaultsFile>& files)
{
    for (const DefaultsFile& file : files)
        if (file.overridden)
            std::fprintf(stderr, "prefbase: %s comes from %s=%s, not from the --defaults directory\n",
                         file.description.c_str(), file.variable.c_str(), file.path.c_str());
}

// Why the engine could not use a file, in the engine's own order of checks;
// empty when the file is usable.
std::string problem_with(const DefaultsFile& file)
{
    if (file.path.empty())
        return "the variable is not set (set it, or give --defaults DIR)";
    if (file.path.size() >= CD_DEFAULT_FILE_PATH_SIZE)
        return "the path is longer than 256 characters";
    struct stat info;
    if (stat(file.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return std::strerror(EISDIR);
    FILE* stream = std::fopen(file.path.c_str(), "r");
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

// Every file that the engine could not read, one a line: the engine stops
// at the first, but a site missing three files is mended in one go.
[[noreturn]] void report_startup_failure(const std::vector<DefaultsFile>& files)
{
    std::string told;
    for (const DefaultsFile& file : files) {
        std::string problem = problem_with(file);
        if (problem.empty())
            continue;
        std::string path = file.path.empty() ? std::string() : " " + file.path;
        told += (told.empty() ? "" : "\nprefbase: ") + file.description + path + " (" + file.source + "): " + problem;
    }
    throw StartupError(told.empty() ? one_line(prefbase_error_message()) : told);
}

} // namespace

void require_named_directory(const SiteOptions& options)
{
    // An empty --defaults "" comes from an unset shell variable far more
    // often than from a wish for the QKII_* variables: a check run on the
    // wrong site must not pass.
    if (options.directoryGiven && options.directory.empty())
        throw UnusablePath("--defaults: an empty directory name (give the directory of the seven files)");
    if (!options.directory.empty())
        require_directory(options.directory);
}

void add_site_options(CLI::App* command, SiteOptions& options)
{
    command
        ->add_option("--defaults", options.directory,
                     "directory holding the standard files main.dft, modeling.dft, cam.dft, smd.dft, "
                     "bodydes.dft, die.dft and caemotion.dft; it wins over the QKII_*_DEFAULTS_FILE variables")
        ->type_name("DIR")
        ->each([&options](const std::string&) { options.directoryGiven = true; });
    command->add_flag("--env-overrides", options.environmentOverrides,
                      "with --defaults: a QKII_*_DEFAULTS_FILE variable that is set names its file instead, "
                      "as it would for a CAD process (each one said on standard error)");
}

bool names_defaults_files(const SiteOptions& options)
{
    require_named_directory(options);
    if (!options.directory.empty())
        return true;
    for (const DefaultsFile& file : table_files())
        if (!variable_value(file.variable).empty())
            return true;
    return false;
}

std::vector<DefaultsFile> start_engine(const SiteOptions& options)
{
    std::vector<DefaultsFile> files = choose_files(options);
    note_overrides(files);
    // The engine is started on the chosen paths themselves, not through the
    // process's variables.
    std::vector<const char*> paths;
    for (const DefaultsFile& file : files)
        paths.push_back(file.path.c_str());
    int code = prefbase_start_with_files(paths.data());
    if (code == CDUI_ERROR_DEFAULTS_FILE)
        report_startup_failure(files);
    if (code != PREFBASE_OK)
        throw std::runtime_error(one_line(prefbase_error_message()));
    return files;
}

} // namespace prefbase::tool
