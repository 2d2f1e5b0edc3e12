// prefbase edit FILE: a defaults file edited by hand, safely. The editor
// works on a copy; the copy is checked as --strict checks a site's files;
// the file is replaced only when asked, under its update lock, and only
// when nobody changed it meanwhile. A bad edit never reaches the file.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "engine_tool.h"
#include "file_update.h"
#include "input_files.h"
#include "prefbase/catalogue_view.h"
#include "prefbase/safe_file.h"
#include "printable.h"
#include "site_checks.h"

namespace prefbase::tool {
namespace {

std::string file_text_or_empty(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error) ? read_whole_file(path) : std::string();
}

void write_text(const std::string& path, const std::string& text)
{
    FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (std::fclose(stream) != 0 || !written)
        throw std::runtime_error(path + ": " + std::strerror(errno));
}

// The copy the editor works on, in the temporary directory, named after
// the file so that the editor shows which one it is.
std::string make_copy(const std::string& path, const std::string& text)
{
    std::string pattern = (std::filesystem::temp_directory_path() /
                           ("prefbase-edit-XXXXXX-" + std::filesystem::path(path).filename().string()))
                              .string();
    size_t suffix = pattern.size() - pattern.rfind("XXXXXX") - 6;
    int descriptor = mkstemps(pattern.data(), static_cast<int>(suffix));
    if (descriptor < 0)
        throw std::runtime_error("cannot make a copy to edit: " + std::string(std::strerror(errno)));
    close(descriptor);
    write_text(pattern, text);
    return pattern;
}

std::string shell_quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string editor_command()
{
    for (const char* variable : {"VISUAL", "EDITOR"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "vi";
}

// The shell that runs the editor command reports an editor killed by a
// signal as its own exit with 128 plus the signal's number.
constexpr int kShellSignalBase = 128;

std::string killed_by(int signal)
{
    return "was killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

// Why the editor failed, from the status std::system gives back; nothing
// when it ended well. The shell answers 126 and 127 for a command it could
// not start, which is what a mistyped $EDITOR gives.
std::optional<std::string> editor_failure(int status)
{
    if (status == -1)
        return "could not be started: " + std::string(std::strerror(errno));
    if (WIFSIGNALED(status))
        return killed_by(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 0)
        return std::nullopt;
    int code = WEXITSTATUS(status);
    if (code > kShellSignalBase && code < kShellSignalBase + NSIG)
        return killed_by(code - kShellSignalBase);
    if (code == 126 || code == 127)
        return "could not be run (exit status " + std::to_string(code) + ")";
    return "exited with status " + std::to_string(code);
}

// ---- The checks of the copy -------------------------------------------------------

struct EntryCheck {
    std::string path; // shown: the file's, not the copy's
    std::vector<SiteFinding>* findings;
};

void check_entry(const prefbase_entry_s* told, void* context)
{
    auto& check = *static_cast<EntryCheck*>(context);
    Declared entry = prefbase_find_default(told->name);
    if (entry == nullptr)
        return; // undeclared names are the reader findings' part
    std::string value = told->value;
    auto tell = [&](const std::string& kind, const std::string& problem) {
        check.findings->push_back({kind, check.path, told->line, told->name, told->name + std::string(": ") + problem});
    };
    if (refuses(entry, value)) {
        tell("no-conversion", "\"" + value + "\" gives no " + type_name(entry->type) + " (" + refusal_of(entry, value) +
                                  "); the built-in value loads instead");
        return;
    }
    if (std::optional<PartialNumber> partial = partial_number(entry, value))
        tell("partial-number", "\"" + value + "\" " + partial->text());
    if (std::optional<CutText> cut = cut_text(entry, value))
        tell("text-cut", "the value has " + std::to_string(value.size()) + " characters, its field takes " +
                             std::to_string(cut->capacity));
    std::vector<std::string> problems;
    prefbase_check_value(
        entry, value.c_str(),
        [](const char* problem, void* into) { static_cast<std::vector<std::string>*>(into)->push_back(problem); },
        &problems, nullptr);
    for (const std::string& problem : problems)
        tell("warning", problem);
}

// What the reader drops and what the catalogue refuses in the copy, placed
// at the lines of the file.
std::vector<SiteFinding> check_copy(const std::string& copy, const std::string& shownPath)
{
    DefaultsFile file;
    file.path = copy;
    std::vector<SiteFinding> findings = lint_findings({file});
    for (SiteFinding& finding : findings)
        finding.path = shownPath;
    EntryCheck check{shownPath, &findings};
    prefbase_scan_file(copy.c_str(), check_entry, nullptr, &check);
    std::stable_sort(findings.begin(), findings.end(),
                     [](const SiteFinding& left, const SiteFinding& right) { return left.line < right.line; });
    return findings;
}

// ---- Asking --------------------------------------------------------------------------

enum class Choice { EditAgain, KeepAside, Install };

// End of input keeps the copy aside: nothing is installed unasked.
Choice ask(bool hasFindings)
{
    for (;;) {
        std::printf("What now? (e)dit again, (k)eep the copy aside, (i)nstall%s: ", hasFindings ? " anyway" : "");
        std::fflush(stdout);
        std::string answer;
        if (!std::getline(std::cin, answer)) {
            std::printf("\n");
            return Choice::KeepAside;
        }
        if (answer == "e" || answer == "edit")
            return Choice::EditAgain;
        if (answer == "k" || answer == "keep")
            return Choice::KeepAside;
        if (answer == "i" || answer == "install")
            return Choice::Install;
    }
}

// ---- Installing ------------------------------------------------------------------------

int install(const std::string& path, const std::string& original, const std::string& copy)
{
    FileUpdateLock lock(path, kDefaultLockWaitSeconds);
    if (file_text_or_empty(path) != original) {
        std::fprintf(stderr,
                     "prefbase: %s changed while it was being edited; it is left as it is, and the edit is kept "
                     "at %s\n",
                     path.c_str(), copy.c_str());
        return kExitError;
    }
    std::string edited = read_whole_file(copy);
    int state = SAFEFILE_UNCHANGED;
    if (int error = write_holding_interrupts(path, edited, &state); error != 0) {
        std::fprintf(stderr, "prefbase: cannot write %s: %s; %s; the edit is kept at %s\n", path.c_str(),
                     std::strerror(error), what_became_of_it(state, path), copy.c_str());
        return kExitError;
    }
    std::remove(copy.c_str());
    std::printf("%s: installed\n", path.c_str());
    return kExitOk;
}

// A failed editor may have left the copy half written: nothing is offered
// for installing. A changed copy is kept aside as a refused edit is, an
// unchanged one is removed.
int refuse_failed_edit(const std::string& path, const std::string& original, const std::string& copy,
                       const std::string& failure)
{
    if (read_whole_file(copy) == original) {
        std::remove(copy.c_str());
        std::fprintf(stderr, "prefbase: %s; %s is unchanged\n", failure.c_str(), path.c_str());
    } else {
        std::fprintf(stderr, "prefbase: %s; %s is unchanged; the edit is kept at %s\n", failure.c_str(), path.c_str(),
                     copy.c_str());
    }
    return kExitError;
}

int run_edit(const std::string& path)
{
    require_updatable_file(path);
    const std::string original = file_text_or_empty(path);
    const std::string copy = make_copy(path, original);
    for (;;) {
        const std::string editor = editor_command();
        if (std::optional<std::string> failure =
                editor_failure(std::system((editor + " " + shell_quoted(copy)).c_str())))
            return refuse_failed_edit(path, original, copy, "the editor \"" + editor + "\" " + *failure);
        if (read_whole_file(copy) == original) {
            std::remove(copy.c_str());
            std::printf("%s: unchanged\n", path.c_str());
            return kExitOk;
        }
        std::vector<SiteFinding> findings = check_copy(copy, path);
        for (const SiteFinding& finding : findings)
            std::printf("%s\n", finding_line(finding).c_str());
        std::printf(
            "%s\n",
            findings.empty()
                ? "The edit passes the strict checks."
                : (std::to_string(findings.size()) + (findings.size() == 1 ? " finding." : " findings.")).c_str());
        switch (ask(!findings.empty())) {
        case Choice::EditAgain:
            continue;
        case Choice::Install:
            return install(path, original, copy);
        case Choice::KeepAside:
            std::printf("%s is unchanged; the edit is kept at %s\n", path.c_str(), copy.c_str());
            return kExitWarnings;
        }
    }
}

} // namespace

void add_visual_edit_command(CLI::App& app, int& status)
{
    auto path = std::make_shared<std::string>();
    auto* command = app.add_subcommand(
        "edit",
        "Edit a defaults file in $VISUAL or $EDITOR on a copy; the copy is checked as validate --strict "
        "checks files, and replaces the file, under its update lock, only when asked and when the file "
        "did not change meanwhile (exit 0: installed or unchanged, 1: kept aside, 2: error or the editor failed)");
    command->add_option("FILE", *path, "defaults file (created when missing)")->required();
    command->callback([path, &status] { status = checked_output(run_edit(*path)); });
}

} // namespace prefbase::tool
