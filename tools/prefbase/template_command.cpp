// prefbase template: a defaults file that sets every declared default of
// the chosen modules to its built-in value.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "commands.h"
#include "engine_tool.h"
#include "input_files.h"
#include "template_text.h"

namespace prefbase::tool {
namespace {

// The text of the file. A built-in value that no defaults file can carry
// exactly is written as near as a file allows, with a comment above it
// saying so, and told on standard error.
constexpr std::string_view kHeading =
    "! Customer defaults: every default that the catalogue declares for the modules below,\n"
    "! set to its built-in value. Written by \"prefbase template\".\n";

std::string template_text(const std::vector<std::string>& modules)
{
    std::string text(kHeading);
    for (const std::string& module : declaring_module_names()) {
        if (!modules.empty() && std::find(modules.begin(), modules.end(), module) == modules.end())
            continue;
        std::string entries;
        int count = 0;
        // In name order, as the tables hold them: an entry is easy to find.
        for (Declared entry : declared_defaults_by_name({module})) {
            // A repeated name is one setting: the line sets every declaration.
            if (entry->repeat > 0)
                continue;
            WrittenValue value = template_value(entry);
            if (!value.note.empty()) {
                std::fprintf(stderr, "prefbase: %s: %s\n", entry->full_name, value.note.c_str());
                entries += "! " + value.note + "\n";
            }
            entries += defaults_entry(entry->full_name, value.text) + "\n";
            ++count;
        }
        text += "\n! ---- " + module + ": ";
        text += count == 0 ? "no defaults declared ----\n" : std::to_string(count) + " defaults ----\n";
        text += entries;
    }
    return text;
}

[[noreturn]] void fail_writing(const std::string& path, const std::string& temporary, int error)
{
    std::remove(temporary.c_str());
    throw std::runtime_error(path + ": " + std::strerror(error));
}

// Writes beside the target and renames, so a failed write keeps the old file.
void write_file(const std::string& path, const std::string& text)
{
    std::string temporary = path + ".tmpXXXXXX";
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    FILE* stream = fdopen(descriptor, "w");
    if (stream == nullptr) {
        int error = errno;
        close(descriptor);
        fail_writing(path, temporary, error);
    }
    bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    int error = errno;
    if (std::fclose(stream) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        fail_writing(path, temporary, error);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        fail_writing(path, temporary, errno);
}

// A file that is there and that the tool did not write may be a site's
// own defaults: replacing it needs --force.
void refuse_foreign_file(const TemplateOptions& options)
{
    struct stat info;
    if (options.force || options.output.empty() || stat(options.output.c_str(), &info) != 0)
        return;
    std::string text = read_whole_file(options.output);
    if (!text.starts_with(kHeading))
        throw std::runtime_error(options.output +
                                 ": the file is there and was not written by prefbase template; it is left as it "
                                 "is (--force replaces it)");
}

} // namespace

int run_template(const TemplateOptions& options)
{
    if (!options.output.empty())
        require_writable_place(options.output);
    refuse_foreign_file(options);
    std::string text = template_text(options.modules);
    if (options.output.empty())
        std::fwrite(text.data(), 1, text.size(), stdout);
    else
        write_file(options.output, text);
    return kExitOk;
}

} // namespace prefbase::tool
