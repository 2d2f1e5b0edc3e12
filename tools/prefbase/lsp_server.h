// prefbase lsp: a language server for defaults files. It reads JSON-RPC
// messages one at a time and answers each before reading the next; the
// checks of a site run on every change, so the diagnostics an editor shows
// always belong to the text it holds.
#ifndef PREFBASE_TOOL_LSP_SERVER_H
#define PREFBASE_TOOL_LSP_SERVER_H

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp_framing.h"
#include "lsp_site.h"

namespace prefbase::tool::lsp {

using Json = nlohmann::json;

// JSON-RPC and protocol error codes.
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kServerNotInitialized = -32002;

// What the checks of a staged site printed (the JSON of `validate --strict
// --format json`), or none when they could not run. The server runs them
// in a child process; a fuzz target gives a stand-in.
using SiteCheck = std::function<std::optional<std::string>(const StagedSite& staged)>;
using Describe = std::function<std::optional<std::string>(const StagedSite& staged, const std::string& name)>;

struct Checks {
    SiteCheck check;
    Describe describe;
};

struct Document {
    std::string uri;
    std::string text;
};

class Server {
public:
    explicit Server(Checks checks);

    // Handles one message body; returns the messages to send, in order.
    std::vector<Json> handle(const std::string& body);
    // The answer to a frame the framing refused.
    Json refused(const Frame& frame) const;

    bool exited() const { return exited_; }
    // 0 after shutdown and exit, 1 after an exit without shutdown.
    int exit_status() const { return shutDown_ ? 0 : 1; }

    // ---- For the language features ----------------------------------------

    // The path of a document URI ("file:///a%20b" is "/a b"); the URI itself
    // for another scheme.
    static std::string path_of_uri(const std::string& uri);
    std::string uri_of(const std::string& path) const;
    // An open document's text, else the file's: empty when it cannot be
    // read, is no regular file, or is larger than a message body may be.
    std::string text_of(const std::string& path) const;
    // The path of params.textDocument.uri; throws when it is missing.
    static std::string document_path(const Json& params);
    bool inlay_hints_enabled() const { return inlayHints_; }

private:
    using Handler = Json (Server::*)(const Json& params);
    std::vector<Json> dispatch(const Json& message);
    std::vector<Json> notification(const std::string& method, const Json& params);

    Json initialize(const Json& params);
    Json shutdown(const Json& params);
    void did_open(const Json& params);
    void did_change(const Json& params);
    void did_close(const Json& params);
    void did_change_configuration(const Json& params);
    void publish_site(const std::string& path);

    Checks checks_;
    std::map<std::string, Document> documents_; // by path
    std::vector<Json> outgoing_;                // notifications raised while handling
    bool initialized_ = false;
    bool shutDown_ = false;
    bool exited_ = false;
    bool inlayHints_ = true;
};

// The language features, each answering one request.
Json completion(const Server& server, const Json& params);
Json hover(const Server& server, const Json& params, const Describe& describe);
Json definition(const Server& server, const Json& params);
Json references(const Server& server, const Json& params);
Json code_actions(const Server& server, const Json& params);
Json document_symbols(const Server& server, const Json& params);
Json inlay_hints(const Server& server, const Json& params);

// The diagnostics of every file of `site`, by path, from the site's checks
// and from the entries that a later file overrides.
std::map<std::string, Json> site_diagnostics(const Server& server, const Site& site, const SiteCheck& check);

// Reads messages from `in` and writes answers to `out` until exit or the
// end of the input; returns the exit status.
int serve(std::istream& in, std::ostream& out, Checks checks);

} // namespace prefbase::tool::lsp

#endif // PREFBASE_TOOL_LSP_SERVER_H
