// Sites of documents, staged copies of them, and running checks apart.
#include "lsp_site.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine_tool.h"

namespace prefbase::tool::lsp {
namespace fs = std::filesystem;

int Site::position(const std::string& path) const
{
    // A linear search, returning -1 when `path` is not among the site's paths.
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i] == path)
            return static_cast<int>(i);
    return -1;
}

namespace {

std::optional<Site> directory_site(const std::string& path)
{
    // This is a site only when every standard name exists as a regular file beside `path` and
    // `path` is one of them; a single missing name gives none.
    fs::path directory = fs::path(path).parent_path();
    Site site;
    bool named = false;
    for (const char* name : kStandardFileNames) {
        std::error_code error;
        fs::path file = directory / name;
        if (!fs::is_regular_file(file, error))
            return std::nullopt;
        // Whole path strings are compared, so `path` must be spelled exactly as the directory
        // joined with the standard name.
        named = named || file.string() == path;
        site.paths.push_back(file.string());
    }
    return named ? std::optional<Site>(site) : std::nullopt;
}

// The files the variables name, when all seven are set and one is `path`.
std::optional<Site> variable_site(const std::string& path)
{
    CD_default_file_s records[CD_DEFAULT_FILE_COUNT];
    // Fills `records` with one entry per default file, each naming its environment variable.
    cdUIgetDefaultFileInfo(records);
    Site site;
    bool named = false;
    for (const CD_default_file_s& record : records) {
        const char* value = std::getenv(record.envVariable);
        // A single unset or empty variable means there is no variable site.
        if (value == nullptr || *value == '\0')
            return std::nullopt;
        std::error_code error;
        // Relative values resolve against the current directory and are normalized, to match the
        // normalized paths that path_of_uri gives.
        std::string file = fs::absolute(value, error).lexically_normal().string();
        named = named || file == path;
        site.paths.push_back(file);
    }
    return named ? std::optional<Site>(site) : std::nullopt;
}

bool write_file(const std::string& path, const std::string& text)
{
    // Creates or truncates the file; returns false when opening or writing failed.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

void replace_all(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string read_all(int fd, int timeoutMilliseconds, bool& timedOut)
{
    std::string output;
    // One deadline covers the whole read, not each chunk. Reading stops at end of file or on an
    // error, and timedOut is set when the deadline comes first.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    char buffer[65536];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        // poll returning 0 means the deadline passed; a poll error falls through to read.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
            timedOut = true;
            return output;
        }
        ssize_t count = read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return output;
        output.append(buffer, static_cast<size_t>(count));
    }
}

} // namespace

Site site_of(const std::string& path)
{
    // A directory site takes precedence over a variable site; a file in neither is read alone.
    if (std::optional<Site> site = directory_site(path))
        return *site;
    if (std::optional<Site> site = variable_site(path))
        return *site;
    return Site{{path}};
}

std::vector<Entry> entries_of(const std::string& text)
{
    std::vector<Entry> entries;
    prefbase_scan_text(
        text.data(), text.size(),
        [](const prefbase_entry_s* entry, void* context) {
            // The callback gets the vector through the context pointer passed as the last
            // argument.
            static_cast<std::vector<Entry>*>(context)->push_back({entry->name, entry->value, entry->line});
        },
        nullptr, &entries);
    return entries;
}

StagedSite::StagedSite(const Site& site, const std::function<std::string(const std::string&)>& text_of)
{
    std::string pattern = (fs::temp_directory_path() / "prefbase-lsp-XXXXXX").string();
    // mkdtemp fills in the trailing Xs in place, so `pattern` becomes the directory's name. On
    // failure, ready() stays false.
    if (mkdtemp(pattern.data()) == nullptr)
        return;
    directory_ = pattern;
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        std::string staged = (fs::path(directory_) / kStandardFileNames[i]).string();
        // Every standard name is staged. Names without a file in the site get empty text, so a
        // file read alone goes at index 0 and the six others are empty.
        std::string original = static_cast<size_t>(i) < site.paths.size() ? site.paths[i] : std::string();
        // Any failed write removes the whole directory and leaves the site not ready.
        if (!write_file(staged, original.empty() ? std::string() : text_of(original))) {
            std::error_code error;
            fs::remove_all(directory_, error);
            directory_.clear();
            return;
        }
        // Only files with an original are recorded, so original() and with_original_paths() never
        // map an empty placeholder.
        if (!original.empty())
            staged_.emplace_back(staged, original);
    }
}

StagedSite::~StagedSite()
{
    std::error_code error;
    if (!directory_.empty())
        fs::remove_all(directory_, error);
}

std::string StagedSite::original(const std::string& staged) const
{
    for (const auto& [stagedPath, originalPath] : staged_)
        if (stagedPath == staged)
            return originalPath;
    return {};
}

std::string StagedSite::with_original_paths(std::string text) const
{
    // Meant for check output, so that messages name the user's files rather than the temporary
    // copies.
    for (const auto& [stagedPath, originalPath] : staged_)
        replace_all(text, stagedPath, originalPath);
    return text;
}

std::optional<std::string> output_of_child(const std::function<void()>& body, int timeoutMilliseconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    // Flushing stdio before fork keeps buffered output from being written twice, once by each
    // process.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        // Only the child's standard output is redirected into the pipe.
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[1]);
        try {
            body();
        } catch (...) {
            std::fflush(stdout);
            // Exit status 2 marks a thrown exception. _exit runs no atexit handlers or static
            // destructors in the child.
            _exit(2);
        }
        std::fflush(stdout);
        _exit(0);
    }
    // The parent closes its write end so that its read sees end of file once the child exits.
    close(pipeEnds[1]);
    bool timedOut = false;
    std::string output = read_all(pipeEnds[0], timeoutMilliseconds, timedOut);
    close(pipeEnds[0]);
    // On timeout the child is killed before waiting, so waitpid cannot block on it.
    if (timedOut)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit status 2 counts as failure, whether it came from a thrown exception or from the body
    // itself.
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return output;
}

} // namespace prefbase::tool::lsp
