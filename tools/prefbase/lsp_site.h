// The files a document is read with. A defaults file is read alone, or as
// one of the seven files of a site, in the engine's order, a later file
// overriding an earlier one: a directory holding the seven standard names,
// or the files the QKII_*_DEFAULTS_FILE variables name. The checks run on
// a copy of the site in a temporary directory, with the editor's unsaved
// texts in place of the files, in a child process: the engine reads its
// files once a process, and a fault in the checks must not end the server.
#ifndef PREFBASE_TOOL_LSP_SITE_H
#define PREFBASE_TOOL_LSP_SITE_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace prefbase::tool::lsp {

struct Site {
    // The seven files in loading order; for a file read alone, that file.
    std::vector<std::string> paths;
    bool alone() const { return paths.size() == 1; }
    // The position of `path` in the loading order, or -1.
    int position(const std::string& path) const;
};

// The site that `path` (absolute) belongs to.
Site site_of(const std::string& path);

// One entry of a defaults file as the library's reader gives it.
struct Entry {
    std::string name;
    std::string value;
    int line = 0; // from 1: the line of the colon
};
std::vector<Entry> entries_of(const std::string& text);

// A site copied into a temporary directory under the standard names, each
// file's text taken from `text_of`; a file read alone is the main file,
// the other six empty. Removed again on destruction.
class StagedSite {
public:
    StagedSite(const Site& site, const std::function<std::string(const std::string& path)>& text_of);
    ~StagedSite();
    StagedSite(const StagedSite&) = delete;
    StagedSite& operator=(const StagedSite&) = delete;

    bool ready() const { return !directory_.empty(); }
    const std::string& directory() const { return directory_; }
    // The original file of a staged path; "" for none.
    std::string original(const std::string& staged) const;
    // `text` with every staged path written as its original.
    std::string with_original_paths(std::string text) const;

private:
    std::string directory_;
    std::vector<std::pair<std::string, std::string>> staged_; // staged path, original path
};

// Runs `body` in a child process with its standard output captured, and
// returns what it wrote; none when it failed, was killed by a signal or
// outlived `timeoutMilliseconds` (then it is killed).
std::optional<std::string> output_of_child(const std::function<void()>& body, int timeoutMilliseconds);

} // namespace prefbase::tool::lsp

#endif // PREFBASE_TOOL_LSP_SITE_H
