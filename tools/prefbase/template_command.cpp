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
#include <set>
#include <stdexcept>
#include <string>

#include "tools/prefbase/commands.h"
#include "tools/prefbase/engine_tool.h"
#include "tools/prefbase/template_text.h"

namespace prefbase::tool {
namespace {

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The built-in value as the file gives it. Blanks around a list separate no
// items and the reader drops them, so a list is written without them. The
// data-manager texts (QKMGR) are saved without the double quotes around
// them, so a file keeps the blanks at the ends of such a text by quoting it.
std::string written_value(const Declared& entry)
{
    std::string value = built_in_text(*entry.definition);
    if (entry.definition->type == QK_LIST || entry.definition->type == QK_DIR_LIST) {
        const char* blanks = " \t\n\v\f\r";
        size_t first = value.find_first_not_of(blanks);
        if (first == std::string::npos)
            return {};
        return value.substr(first, value.find_last_not_of(blanks) - first + 1);
    }
    bool blankAtAnEnd = !value.empty() && (is_blank(value.front()) || is_blank(value.back()));
    if (blankAtAnEnd && std::strcmp(entry.module->name, "QKMGR") == 0)
        return "\"" + value + "\"";
    return value;
}

// The text of the file; `unreadable` counts the entries that the reader
// would not give back exactly (each told on standard error).
std::string template_text(const std::vector<std::string>& modules, int& unreadable)
{
    std::string text =
        "! Customer defaults: every default that the catalogue declares for the modules below,\n"
        "! set to its built-in value. Written by \"prefbase template\".\n";
    std::vector<Declared> declared = declared_defaults(modules);
    std::set<std::string> written;
    for (const std::string& module : declaring_module_names()) {
        if (!modules.empty() && std::find(modules.begin(), modules.end(), module) == modules.end())
            continue;
        std::string entries;
        int count = 0;
        for (const Declared& entry : declared) {
            if (module != entry.module->name)
                continue;
            std::string value = written_value(entry);
            std::string line = defaults_entry(entry.fullName, value);
            // A name declared more than once: files set only the first
            // declaration, so a second line would set that one again.
            if (!written.insert(entry.fullName).second)
                line = "! " + line + " (declared again: a file sets only the first of equal names)";
            else if (std::string problem = unreadable_because(entry.fullName, value); !problem.empty()) {
                std::fprintf(stderr, "prefbase: %s: %s\n", entry.fullName.c_str(), problem.c_str());
                ++unreadable;
                // A name the reader would take for another stays out of effect.
                if (problem.rfind("the name", 0) == 0)
                    line = "! " + line;
            }
            entries += line + "\n";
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

} // namespace

int run_template(const TemplateOptions& options)
{
    int unreadable = 0;
    std::string text = template_text(options.modules, unreadable);
    if (options.output.empty())
        std::fwrite(text.data(), 1, text.size(), stdout);
    else
        write_file(options.output, text);
    return unreadable == 0 ? kExitOk : kExitWarnings;
}

} // namespace prefbase::tool
