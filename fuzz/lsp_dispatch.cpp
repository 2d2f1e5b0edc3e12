// Fuzz target: the language server's framing and dispatch on arbitrary
// bytes, as a client would send them. The checks of a site, which run in a
// child process in the tool, are stood in for by a report whose findings
// point at the first lines of the staged main file, so that placing
// diagnostics on arbitrary texts is fed too. Every answer must be a framed
// message of valid JSON, and the server must stop at the end of the input.
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "lsp_framing.h"
#include "lsp_server.h"

using prefbase::fuzz::require;
namespace lsp = prefbase::tool::lsp;

namespace {

lsp::Checks stand_in_checks()
{
    lsp::Checks checks;
    checks.check = [](const lsp::StagedSite& staged) -> std::optional<std::string> {
        std::string main = staged.directory() + "/main.dft";
        nlohmann::json report = {
            {"warnings",
             {{{"number", 1}, {"name", "Axs_sxlFont"}, {"file", main}, {"line", 1}, {"problem", "refused"}},
              {{"number", 2},
               {"name", "Axs_sxlFont"},
               {"file", main},
               {"line", 3},
               {"problem", "duplicate"},
               {"first", {{"file", main}, {"line", 2}}}}}},
            {"strict",
             {{{"kind", "undeclared"}, {"file", main}, {"line", 2}, {"name", "Drafting_arrowSiz_EU"}, {"problem", "x"}},
              {{"kind", "dropped-line"}, {"file", main}, {"line", 4}, {"name", nullptr}, {"problem", "y"}}}}};
        return report.dump();
    };
    checks.describe = [](const lsp::StagedSite& staged, const std::string& name) -> std::optional<std::string> {
        return "name: " + name + "\nset by: " + staged.directory() + "/main.dft, line 1\n";
    };
    return checks;
}

// The server's output, frame by frame: each a header and a JSON body.
void require_framed_json(const std::string& output)
{
    std::istringstream in(output);
    for (;;) {
        lsp::Frame frame = lsp::read_frame(in);
        if (frame.kind == lsp::Frame::Kind::EndOfInput)
            return;
        require(frame.kind == lsp::Frame::Kind::Message, "the server wrote a broken frame");
        require(!nlohmann::json::parse(frame.body, nullptr, false).is_discarded(), "the server wrote no JSON");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    int status = lsp::serve(in, out, stand_in_checks());
    require(status == 0 || status == 1, "an exit status other than 0 or 1");
    require_framed_json(out.str());
    return 0;
}
