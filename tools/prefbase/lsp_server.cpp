// The server's message loop: framing, JSON-RPC dispatch, the life cycle of
// a session and the documents an editor holds open.
#include "lsp_server.h"

#include <filesystem>
#include <sstream>

#include "input_files.h"
#include "lsp_text.h"

namespace prefbase::tool::lsp {
namespace {

// Builds a JSON-RPC error response. The id is null when the message's own id could not be used, as
// in refused() and the parse failures in handle().
Json error_answer(const Json& id, int code, const std::string& message)
{
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

// Wraps a handler's result as the success response to request `id`; the result is moved in rather
// than copied again.
Json result_answer(const Json& id, Json result)
{
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

// JSON-RPC accepts only an integer or a string as an id. A float, null, object or array fails
// here, and callers then answer with a null id.
bool valid_id(const Json& id) { return id.is_number_integer() || id.is_string(); }

// Maps one hex digit of either case to 0..15, and any other character to -1, so callers test and
// read a digit in one call; for example, 'b' gives 11.
int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// These characters stay as they are in a file URI. '/' is kept so that path separators survive;
// every other byte, including those of 0x80 and above, is escaped.
bool unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/'; }

std::string percent_encoded(const std::string& path)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : path) {
        if (unreserved(c))
            encoded += static_cast<char>(c);
        else
            encoded += std::string("%") + digits[c >> 4] + digits[c & 15];
    }
    return encoded;
}

// nlohmann::json refuses a \u escape of half a surrogate pair, yet an
// editor sends one when half of a character outside the basic plane is
// deleted. Each such lone half becomes U+FFFD, as a decoder of UTF-16
// reads it, so that the change still arrives.
std::string with_lone_surrogates_replaced(const std::string& body)
{
    auto escape_at = [&body](size_t i) -> int {
        if (i + 6 > body.size() || body[i] != '\\' || body[i + 1] != 'u')
            return -1;
        int value = 0;
        for (size_t k = i + 2; k < i + 6; ++k) {
            int digit = hex_value(body[k]);
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        return value;
    };
    std::string mended;
    mended.reserve(body.size());
    for (size_t i = 0; i < body.size();) {
        if (body[i] != '\\') {
            mended += body[i++];
            continue;
        }
        int unit = escape_at(i);
        if (unit < 0xD800 || unit > 0xDFFF) {
            // Another escape, a valid one or not: taken over whole, so that
            // "\\" never starts one.
            mended.append(body, i, std::min<size_t>(2, body.size() - i));
            i += 2;
            continue;
        }
        // Only a high half (D800..DBFF) may be followed by its low half. A low half that comes
        // first is always lone and gets -1 here.
        int low = unit <= 0xDBFF ? escape_at(i + 6) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            mended.append(body, i, 12);
            i += 12;
        } else {
            mended += "\\uFFFD";
            i += 6;
        }
    }
    return mended;
}

// A plain account of params that the dispatch found missing or of the
// wrong type.
std::string plain_params_problem(const Json::exception& error)
{
    // nlohmann::json names a missing key in quotes, as in "key 'uri' not found". The name between
    // the quotes is copied into the message.
    std::string what = error.what();
    size_t key = what.find("key '");
    if (key != std::string::npos) {
        size_t end = what.find('\'', key + 5);
        return "the parameter " + what.substr(key + 5, end - key - 5) + " is missing";
    }
    return "a parameter has the wrong type";
}

} // namespace

// Apart from the checks, a session starts uninitialized and not shut down, with inlay hints on.
Server::Server(Checks checks) : checks_(std::move(checks)) {}

std::string Server::path_of_uri(const std::string& uri)
{
    const std::string scheme = "file://";
    if (uri.compare(0, scheme.size(), scheme) != 0)
        return uri;
    // "localhost" names this machine, as an empty host does.
    size_t from = scheme.size();
    if (uri.compare(from, 10, "localhost/") == 0)
        from += 9;
    std::string path;
    for (size_t i = from; i < uri.size(); ++i) {
        // Only a '%' followed by two hex digits is decoded; a stray '%' stays in the path as a
        // literal character.
        if (uri[i] == '%' && i + 2 < uri.size() && hex_value(uri[i + 1]) >= 0 && hex_value(uri[i + 2]) >= 0) {
            path += static_cast<char>(hex_value(uri[i + 1]) * 16 + hex_value(uri[i + 2]));
            i += 2;
        } else {
            path += uri[i];
        }
    }
    // Normalizing makes "/a/./b" and "/a/b" one key in documents_ and one entry among site paths.
    return std::filesystem::path(path).lexically_normal().string();
}

// For an open document, the URI the editor sent is returned, so diagnostics come back under the
// spelling the editor uses. Any other file gets a URI built from its path.
std::string Server::uri_of(const std::string& path) const
{
    auto open = documents_.find(path);
    if (open != documents_.end())
        return open->second.uri;
    return "file://" + percent_encoded(path);
}

// The editor's unsaved text is preferred over the disk, so the checks see what the user sees.
std::string Server::text_of(const std::string& path) const
{
    auto open = documents_.find(path);
    if (open != documents_.end())
        return open->second.text;
    // Only regular files are read: a FIFO or a device would block or never
    // end. A file larger than a message could carry is not read either.
    std::error_code error;
    // A failed query of the file's type or size, or a non-empty unreadable_reason, also gives
    // empty text.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaxBodyBytes ||
        error || !unreadable_reason(path).empty())
        return {};
    try {
        return read_whole_file(path);
    } catch (const std::exception&) {
        return {};
    }
}

// Non-object params and a missing textDocument both raise InvalidParams, which dispatch turns into
// an invalid-params error.
std::string Server::document_path(const Json& params)
{
    const Json document = params.is_object() ? params.value("textDocument", Json()) : Json();
    if (!document.is_object())
        throw InvalidParams("textDocument is missing");
    const Json uri = document.value("uri", Json());
    if (!uri.is_string() || uri.get<std::string>().empty())
        throw InvalidParams("textDocument.uri must be a URI");
    return path_of_uri(uri.get<std::string>());
}

// The framing cannot tell which request a refused frame held, so the answer carries a null id.
Json Server::refused(const Frame& frame) const { return error_answer(nullptr, kInvalidRequest, frame.problem); }

std::vector<Json> Server::handle(const std::string& body)
{
    Json message;
    try {
        message = Json::parse(with_lone_surrogates_replaced(body));
    } catch (const Json::out_of_range&) {
        // Well-formed JSON, but a number too large for any id or param.
        return {error_answer(nullptr, kInvalidRequest, "the message holds a number out of range")};
    } catch (const Json::exception&) {
        return {error_answer(nullptr, kParseError, "the message is no JSON")};
    }
    // Handlers push publishDiagnostics notifications into outgoing_. Clearing it first keeps an
    // earlier message's notifications from being sent twice.
    outgoing_.clear();
    std::vector<Json> answers = dispatch(message);
    // Notifications raised while handling go out before the answer to the request.
    answers.insert(answers.begin(), outgoing_.begin(), outgoing_.end());
    return answers;
}

std::vector<Json> Server::dispatch(const Json& message)
{
    if (!message.is_object() || message.value("jsonrpc", Json()) != "2.0")
        return {error_answer(message.is_object() && message.contains("id") && valid_id(message["id"]) ? message["id"]
                                                                                                      : Json(),
                             kInvalidRequest, "not a JSON-RPC 2.0 message")};
    // The presence of "id", whatever its value, makes the message a request; a message without one
    // is a notification and gets no answer.
    bool request = message.contains("id");
    if (!message.contains("method") || !message["method"].is_string()) {
        // An answer to a request of ours: the server sends none that need one.
        if (request && (message.contains("result") || message.contains("error")))
            return {};
        return {error_answer(request && valid_id(message["id"]) ? message["id"] : Json(), kInvalidRequest,
                             "the message names no method")};
    }
    if (request && !valid_id(message["id"]))
        return {error_answer(nullptr, kInvalidRequest, "an id must be a number or a string")};
    std::string method = message["method"];
    // Missing params count as an empty object, so each handler still reports its own missing
    // fields.
    Json params = message.value("params", Json::object());
    if (!request)
        return notification(method, params);
    const Json& id = message["id"];
    // The order of these checks matters. Before initialize, only initialize is allowed; after
    // shutdown, every request is refused; a second initialize is refused.
    if (!initialized_ && method != "initialize")
        return {error_answer(id, kServerNotInitialized, "the server is not initialized")};
    if (shutDown_)
        return {error_answer(id, kInvalidRequest, "the server was shut down")};
    if (initialized_ && method == "initialize")
        return {error_answer(id, kInvalidRequest, "the server is initialized already")};
    // Handlers throw InvalidParams for fields they check themselves, and Json exceptions from at()
    // or get() on absent or mistyped fields. Both become invalid-params errors carrying the
    // request's id.
    try {
        if (method == "initialize")
            return {result_answer(id, initialize(params))};
        if (method == "shutdown")
            return {result_answer(id, shutdown(params))};
        if (method == "textDocument/completion")
            return {result_answer(id, completion(*this, params))};
        if (method == "textDocument/hover")
            return {result_answer(id, hover(*this, params, checks_.describe))};
        if (method == "textDocument/definition")
            return {result_answer(id, definition(*this, params))};
        if (method == "textDocument/references")
            return {result_answer(id, references(*this, params))};
        if (method == "textDocument/codeAction")
            return {result_answer(id, code_actions(*this, params))};
        if (method == "textDocument/documentSymbol")
            return {result_answer(id, document_symbols(*this, params))};
        if (method == "textDocument/inlayHint")
            return {result_answer(id, inlay_hints(*this, params))};
    } catch (const InvalidParams& error) {
        return {error_answer(id, kInvalidParams, std::string("invalid params: ") + error.what())};
    } catch (const Json::exception& error) {
        return {error_answer(id, kInvalidParams, "invalid params: " + plain_params_problem(error))};
    }
    // Reached for any method not listed above, including a notification's name sent with an id.
    return {error_answer(id, kMethodNotFound, "no such method: " + method)};
}

std::vector<Json> Server::notification(const std::string& method, const Json& params)
{
    // exit is honoured in any state, even before initialize; exit_status() then tells whether
    // shutdown came first.
    if (method == "exit") {
        exited_ = true;
        return {};
    }
    // Notifications cannot be answered; one that does not fit is dropped.
    if (!initialized_ || shutDown_)
        return {};
    // Errors in a notification's params are swallowed, since there is no id to answer, and an
    // unknown method is ignored in the same way.
    try {
        if (method == "textDocument/didOpen")
            did_open(params);
        else if (method == "textDocument/didChange")
            did_change(params);
        else if (method == "textDocument/didClose")
            did_close(params);
        else if (method == "workspace/didChangeConfiguration")
            did_change_configuration(params);
    } catch (const Json::exception&) {
    } catch (const InvalidParams&) {
    }
    return {};
}

Json Server::initialize(const Json& params)
{
    initialized_ = true;
    const Json options = params.value("initializationOptions", Json::object());
    // Only a boolean inlayHints option is taken; any other value keeps the current setting.
    if (options.is_object() && options.contains("inlayHints") && options["inlayHints"].is_boolean())
        inlayHints_ = options["inlayHints"];
    // "change": 2 announces incremental sync, whose ranges apply_change handles. The utf-16
    // encoding matches how column_of counts columns.
    return {{"capabilities",
             {{"positionEncoding", "utf-16"},
              {"textDocumentSync", {{"openClose", true}, {"change", 2}}},
              {"completionProvider", {{"triggerCharacters", {"_", ":"}}}},
              {"hoverProvider", true},
              {"definitionProvider", true},
              {"referencesProvider", true},
              {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
              {"documentSymbolProvider", true},
              {"inlayHintProvider", true}}},
            {"serverInfo", {{"name", "prefbase"}, {"version", PREFBASE_VERSION}}}};
}

Json Server::shutdown(const Json&)
{
    shutDown_ = true;
    // A null result is what the protocol expects for shutdown. From here on, requests are refused
    // and notifications dropped until exit.
    return nullptr;
}

void Server::did_open(const Json& params)
{
    const Json& document = params.at("textDocument");
    std::string path = document_path(params);
    // The URI is stored exactly as sent, for uri_of. Opening an already open path replaces its
    // text.
    documents_[path] = {document.at("uri").get<std::string>(), document.at("text").get<std::string>()};
    publish_site(path);
}

void Server::did_change(const Json& params)
{
    std::string path = document_path(params);
    auto open = documents_.find(path);
    // A change to a document that is not open is ignored, since there is no base text for its
    // ranges.
    if (open == documents_.end())
        return;
    // Changes apply in order, each to the text the previous one left, as incremental sync
    // requires.
    for (const Json& change : params.at("contentChanges"))
        apply_change(open->second.text, change);
    publish_site(path);
}

void Server::did_close(const Json& params)
{
    std::string path = document_path(params);
    // Closing a document that was never open publishes nothing.
    if (documents_.erase(path) == 0)
        return;
    // What stays on disk is what the site reads now.
    publish_site(path);
}

// {"settings": {"prefbase": {"inlayHints": false}}}
void Server::did_change_configuration(const Json& params)
{
    const Json& settings = params.value("settings", Json::object());
    // Settings in any other shape, or a non-boolean inlayHints, leave inlayHints_ as it was.
    if (!settings.is_object() || !settings.contains("prefbase") || !settings["prefbase"].is_object())
        return;
    const Json& ours = settings["prefbase"];
    if (ours.contains("inlayHints") && ours["inlayHints"].is_boolean())
        inlayHints_ = ours["inlayHints"];
}

void Server::publish_site(const std::string& path)
{
    // Publishes every file of the site, not just `path`, so a check result or override that
    // involves another file shows up there too.
    Site site = site_of(path);
    for (auto& [file, diagnostics] : site_diagnostics(*this, site, checks_.check))
        outgoing_.push_back({{"jsonrpc", "2.0"},
                             {"method", "textDocument/publishDiagnostics"},
                             {"params", {{"uri", uri_of(file)}, {"diagnostics", std::move(diagnostics)}}}});
}

int serve(std::istream& in, std::ostream& out, Checks checks)
{
    Server server(std::move(checks));
    auto send = [&out](const Json& message) {
        // Texts from the files may hold bytes that are not UTF-8.
        out << framed(message.dump(-1, ' ', false, Json::error_handler_t::replace));
        // Flushing after each message lets the editor see an answer before the server blocks on
        // its next read.
        out.flush();
    };
    while (!server.exited()) {
        Frame frame = read_frame(in);
        if (frame.kind == Frame::Kind::EndOfInput)
            break;
        if (frame.kind != Frame::Kind::Message) {
            send(server.refused(frame));
            // A refused frame is answered and reading goes on, unless the input stream failed,
            // since then no next header can be found.
            if (!in)
                break;
            continue;
        }
        for (const Json& message : server.handle(frame.body))
            send(message);
        // Once output fails, no later answer can reach the editor, so the loop stops.
        if (!out)
            break;
    }
    return server.exit_status();
}

} // namespace prefbase::tool::lsp
