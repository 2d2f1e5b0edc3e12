// The reference written as a static site: an index of the modules, a page
// per module, a page of line fonts, a style sheet and a search index. Pages
// open from the file system; they load nothing from elsewhere.
#ifndef PREFBASE_TOOL_REFERENCE_SITE_H
#define PREFBASE_TOOL_REFERENCE_SITE_H

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "reference_model.h"

namespace prefbase::tool::reference {

struct WrittenFile {
    std::string name;
    std::size_t bytes = 0;
};

// The file name of a module's page.
std::string module_page(const std::string& module);

// Writes the site into `directory` (created when missing; files of the same
// names are replaced). Returns the files written. Throws std::runtime_error
// when a file cannot be written.
std::vector<WrittenFile> write_site(const Site& site, const std::filesystem::path& directory);

// The pages themselves, for writing and for tests.
std::string index_page(const Site& site);
std::string module_page_html(const Site& site, const Module& module);
std::string fonts_page(const Site& site);
std::string search_index_script(const Site& site);

// The style sheet and the page script shared by every page.
extern const char* const kStyleSheet;
extern const char* const kPageScript;

} // namespace prefbase::tool::reference

#endif // PREFBASE_TOOL_REFERENCE_SITE_H
