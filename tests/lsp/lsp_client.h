// `prefbase lsp` in a child process, spoken to through pipes as an editor
// speaks to it: framed JSON-RPC messages, every wait bounded.
#ifndef PREFBASE_TESTS_LSP_CLIENT_H
#define PREFBASE_TESTS_LSP_CLIENT_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace prefbase::test {

using Json = nlohmann::json;

// Owns one server child process and the two pipe ends that talk to it. Bytes read from the server
// pile up in buffer_, and take_frame cuts them into messages. While next hands messages on, it
// records the diagnostics each publishDiagnostics carries, keyed by URI.
class LspClient {
public:
    // Bounds each poll in read_more and the exit wait in exit_status, so a silent server makes a
    // test throw after 20 seconds instead of hanging.
    static constexpr int kWaitMilliseconds = 20000;

    // Each setting is a NAME=value string that is put into the child's environment only, just
    // before the tool is started.
    explicit LspClient(const std::vector<std::string>& environment = {})
    {
        // toServer carries requests to the child's standard input; fromServer carries its standard
        // output back.
        int toServer[2], fromServer[2];
        if (pipe(toServer) != 0 || pipe(fromServer) != 0)
            throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toServer[0], STDIN_FILENO);
            dup2(fromServer[1], STDOUT_FILENO);
            // The child must not keep the write end of its own input, or it would never see end of
            // input when close_input is called.
            close(toServer[1]);
            close(fromServer[0]);
            for (const std::string& setting : environment)
                putenv(const_cast<char*>(setting.c_str()));
            // execl returns only if the tool could not be started; exit code 127 then shows up in
            // exit_status.
            execl(PREFBASE_TOOL, PREFBASE_TOOL, "lsp", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent drops the child's ends, so read sees end of file once the server exits, and
        // closing input_ gives the server end of input.
        close(toServer[0]);
        close(fromServer[1]);
        input_ = toServer[1];
        output_ = fromServer[0];
        // With SIGPIPE ignored, a write to a server that has gone fails in send_raw and throws,
        // instead of killing the test process.
        signal(SIGPIPE, SIG_IGN);
    }

    // Closing input first lets a server that stops at end of input finish. A child that
    // exit_status has not reaped is killed and reaped here.
    ~LspClient()
    {
        close_input();
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }

    void send_raw(const std::string& bytes)
    {
        // write may take only part of the bytes, so the loop goes on from where it stopped; a
        // count of zero or less throws.
        for (size_t written = 0; written < bytes.size();) {
            ssize_t count = write(input_, bytes.data() + written, bytes.size() - written);
            if (count <= 0)
                throw std::runtime_error("the server closed its input");
            written += static_cast<size_t>(count);
        }
    }

    void send(const Json& message)
    {
        // The length counts the bytes of the dumped body: {} gives "Content-Length: 2\r\n\r\n{}".
        std::string body = message.dump();
        send_raw("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    void notify(const std::string& method, const Json& params)
    {
        // A notification carries no id, so nothing waits for an answer.
        send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
    }

    // Sends a request and returns its answer; notifications on the way are kept.
    Json request(const std::string& method, const Json& params)
    {
        // Ids rise from 1 for each client.
        int id = ++lastId_;
        send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
        return answer_to(id);
    }

    Json answer_to(const Json& id)
    {
        for (;;) {
            Json message = next();
            // A message from the server that has a method is a request or notification even if its
            // id matches, so it is skipped. The loop ends only by returning or by next throwing.
            if (message.contains("id") && message["id"] == id && !message.contains("method"))
                return message;
        }
    }

    // The next message from the server; throws when none comes in time.
    Json next()
    {
        for (;;) {
            // Frames already buffered are taken before anything more is read, so one read that
            // brought several messages serves several calls.
            if (std::optional<Json> message = take_frame()) {
                if (message->value("method", "") == "textDocument/publishDiagnostics")
                    diagnostics_[(*message)["params"]["uri"]] = (*message)["params"]["diagnostics"];
                return *message;
            }
            if (!read_more())
                throw std::runtime_error("no message from the server");
        }
    }

    void initialize(const Json& options = Json::object())
    {
        // The initialized notification must follow a successful answer before the server handles
        // other requests.
        Json answer = request("initialize", {{"processId", nullptr},
                                             {"rootUri", nullptr},
                                             {"capabilities", Json::object()},
                                             {"initializationOptions", options}});
        if (!answer.contains("result"))
            throw std::runtime_error("initialize failed: " + answer.dump());
        notify("initialized", Json::object());
    }

    // The diagnostics published last for `uri`, once the server has
    // handled everything sent before (a request is answered after them).
    Json diagnostics(const std::string& uri)
    {
        // The answer itself is thrown away. If the server never published diagnostics for uri, the
        // result is a null Json, not an empty array.
        request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}});
        auto found = diagnostics_.find(uri);
        return found == diagnostics_.end() ? Json() : found->second;
    }

    void close_input()
    {
        if (input_ >= 0)
            close(input_);
        // -1 marks the end as closed, so a second call, such as the one in the destructor, closes
        // nothing again.
        input_ = -1;
    }

    // The exit status, waited for within the bound.
    int exit_status()
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child still runs; it is checked every 10 ms
        // until the deadline.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the server did not exit");
            usleep(10000);
        }
        exited_ = true;
        // A child ended by a signal reports 128 plus the signal number, as a shell does: SIGKILL
        // (9) gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    std::optional<Json> take_frame()
    {
        // The header ends at the first blank line. A frame stays in the buffer until its whole
        // body has arrived.
        size_t end = buffer_.find("\r\n\r\n");
        if (end == std::string::npos)
            return std::nullopt;
        size_t at = buffer_.find("Content-Length: ");
        if (at == std::string::npos || at > end)
            throw std::runtime_error("a header without Content-Length: " + buffer_.substr(0, end));
        // 16 is the length of "Content-Length: ". For "Content-Length: 2\r\n\r\n{}", at is 0 and
        // end is 17, so length is 2 and the frame needs 17 + 4 + 2 = 23 bytes.
        size_t length = std::stoul(buffer_.substr(at + 16, end - at - 16));
        if (buffer_.size() < end + 4 + length)
            return std::nullopt;
        Json message = Json::parse(buffer_.substr(end + 4, length));
        // Only the frame just parsed is removed; any bytes of later frames stay for the next call.
        buffer_.erase(0, end + 4 + length);
        return message;
    }

    bool read_more()
    {
        pollfd ready{output_, POLLIN, 0};
        // A timeout or a poll error gives false, and so does a read of zero bytes, which means the
        // server closed its output.
        if (poll(&ready, 1, kWaitMilliseconds) <= 0)
            return false;
        char chunk[65536];
        ssize_t count = read(output_, chunk, sizeof chunk);
        if (count <= 0)
            return false;
        buffer_.append(chunk, static_cast<size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    // Set once exit_status has reaped the child, so the destructor does not send a signal to a pid
    // that is gone.
    bool exited_ = false;
    int lastId_ = 0;
    std::string buffer_;
    std::map<std::string, Json> diagnostics_;
};

} // namespace prefbase::test

#endif // PREFBASE_TESTS_LSP_CLIENT_H
