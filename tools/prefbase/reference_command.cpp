// prefbase reference --html DIR [--defaults DIR]: the catalogue as a static,
// searchable site, with a site's loaded values and warnings when its
// defaults files are given.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "engine_tool.h"
#include "input_files.h"
#include "linefont_drawing.h"
#include "reference_model.h"
#include "reference_site.h"

namespace prefbase::tool {
namespace {

struct ReferenceOptions {
    std::string html;
    SiteOptions site;
    bool force = false;
};

// The index page of a site the tool wrote; any other is someone's own.
bool written_by_the_tool(const std::filesystem::path& directory)
{
    std::ifstream stream(directory / "index.html", std::ios::binary);
    std::string head(4096, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(stream.gcount()));
    return head.find(" - prefbase reference</title>") != std::string::npos &&
           head.find("<body data-page=\"index\"") != std::string::npos;
}

// Pages of the same names in a directory the tool did not write (a
// hand-written index.html) are replaced only with --force.
void refuse_foreign_pages(const ReferenceOptions& options, const reference::Site& site)
{
    std::filesystem::path directory(options.html);
    if (options.force || written_by_the_tool(directory))
        return;
    std::vector<std::string> names = {"index.html", "style.css", "search-index.js", "fonts.html"};
    for (const reference::Module& module : site.modules)
        names.push_back(reference::module_page(module.name));
    for (const std::string& name : names)
        if (std::error_code error; std::filesystem::exists(directory / name, error))
            throw std::runtime_error((directory / name).string() +
                                     ": the file is there and the directory holds no site prefbase reference "
                                     "wrote; nothing was written (--force replaces the files)");
}

int run_reference(const ReferenceOptions& options)
{
    require_directory_if_present(options.html);
    bool withDefaults = options.site.directoryGiven;
    // The font definition that the defaults name is loaded at start-up; its
    // symbols are looked up as a host with no part open would.
    register_unverified_symbols();
    std::vector<DefaultsFile> defaultsFiles;
    if (withDefaults)
        defaultsFiles = start_engine(options.site);
    reference::Site site = reference::collect_site(withDefaults ? &defaultsFiles : nullptr);
    refuse_foreign_pages(options, site);
    std::vector<reference::WrittenFile> files = reference::write_site(site, options.html);

    size_t bytes = 0;
    size_t largest = 0;
    std::string largestName;
    for (const reference::WrittenFile& file : files) {
        bytes += file.bytes;
        if (file.bytes > largest) {
            largest = file.bytes;
            largestName = file.name;
        }
    }
    std::printf("%s: %zu files, %zu bytes (largest %s, %zu bytes); open %s/index.html\n", options.html.c_str(),
                files.size(), bytes, largestName.c_str(), largest, options.html.c_str());
    if (withDefaults)
        std::printf("validation: %d warnings\n", site.warningCount);
    return kExitOk;
}

} // namespace

void add_reference_commands(CLI::App& app, int& status)
{
    auto options = std::make_shared<ReferenceOptions>();
    auto* command = app.add_subcommand(
        "reference", "Write a searchable reference of every declared default as a static site (no server needed), "
                     "with the line fonts drawn; with --defaults also the loaded values, where the files set them "
                     "and the validation warnings");
    command->add_option("--html", options->html, "directory to write the site into (created when missing)")
        ->required()
        ->type_name("DIR");
    add_site_options(command, options->site);
    command->add_flag("--force", options->force,
                      "replace files of the site's names in a directory that holds no site prefbase reference wrote");
    command->callback([options, &status] { status = run_reference(*options); });
}

} // namespace prefbase::tool
