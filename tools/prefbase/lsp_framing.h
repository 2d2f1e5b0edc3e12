// The byte framing of language-server messages: a header of
// "Name: value" lines ended by an empty line, with Content-Length giving
// the size of the JSON body that follows. Editors send a few hundred bytes
// of header at most; sizes past the limits below are refused, the bytes
// skipped, so a broken or hostile client cannot make the server hold
// unbounded memory.
#ifndef PREFBASE_TOOL_LSP_FRAMING_H
#define PREFBASE_TOOL_LSP_FRAMING_H

#include <cstddef>
#include <istream>
#include <string>

namespace prefbase::tool::lsp {

inline constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
// A defaults file of a site is a few hundred kilobytes; a body holds one
// whole file at most, escaped.
inline constexpr std::size_t kMaxBodyBytes = 32 * 1024 * 1024;

struct Frame {
    enum class Kind {
        Message,    // `body` holds the message
        EndOfInput, // the client closed its end between messages
        BadHeader,  // no usable Content-Length, two of them, or a header past its limit; `problem` says which
        TooLarge,   // the body was skipped; `problem` says how large it was
    };
    Kind kind = Kind::EndOfInput;
    std::string body;
    std::string problem;
};

// Reads the next message from `in`. After TooLarge, and after BadHeader
// for a header that gave a valid Content-Length, the stream stands at the
// start of the next header; so it does after two Content-Length headers
// that agree.
Frame read_frame(std::istream& in);

// A message as it goes on the wire.
std::string framed(const std::string& body);

} // namespace prefbase::tool::lsp

#endif // PREFBASE_TOOL_LSP_FRAMING_H
