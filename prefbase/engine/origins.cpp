// The files the engine read and where each value came from.
#include "prefbase/engine/origins.h"

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prefbase/defaults_file.h"
#include "prefbase/engine/catalogue_internal.h"
#include "prefbase/engine/reader_internal.h"

namespace prefbase::engine {
namespace {

struct SourceEntry {
    std::string path;
    int tableFile;
};

// A deque, so that the paths handed out stay where they are as sources are
// added. A file read again is the same source: reloads do not grow it.
std::deque<SourceEntry> g_sources;
int g_currentSource = -1;
int g_startupFile = -1;

int source_number(const std::string& path, int tableFile)
{
    for (size_t i = 0; i < g_sources.size(); ++i)
        if (g_sources[i].tableFile == tableFile && g_sources[i].path == path)
            return static_cast<int>(i);
    g_sources.push_back({path, tableFile});
    return static_cast<int>(g_sources.size() - 1);
}

// The table position of a file read outside start-up: the record whose
// path it is, if any.
int table_file_of(const char* path)
{
    const CD_default_file_s* files = default_files();
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i)
        if (files[i].path[0] != '\0' && std::strcmp(files[i].path, path) == 0)
            return i;
    return -1;
}

// Origins of the declared modules, parallel to their tables; grown on the
// first setting. The undeclared defaults of New move as names are added
// among them, so theirs are kept by name.
std::vector<Origin> g_declared[kModuleCount][3];
std::unordered_map<std::string, Origin> g_undeclared;

bool within(const CD_definition_s* item, const CD_definition_s* table, int count)
{
    std::less<const CD_definition_s*> before;
    return table != nullptr && !before(item, table) && before(item, table + count);
}

// The origin record of a declared descriptor; null when the descriptor is
// in none of its module's tables.
Origin* declared_origin(int module, const CD_definition_s& definition, bool grow)
{
    const CD_module_s& record = catalogue()[module];
    for (int slot = 0; slot < 3; ++slot) {
        int count = record.counts[slot];
        if (!within(&definition, record.tables[slot], count))
            continue;
        std::vector<Origin>& origins = g_declared[module][slot];
        size_t index = static_cast<size_t>(&definition - record.tables[slot]);
        if (index >= origins.size()) {
            if (!grow)
                return nullptr;
            origins.resize(static_cast<size_t>(count));
        }
        return &origins[index];
    }
    return nullptr;
}

Origin* origin_record(int module, const CD_definition_s& definition, bool grow)
{
    if (module < 0 || module >= kModuleCount)
        return nullptr;
    if (module != kNewModule)
        return declared_origin(module, definition, grow);
    const char* name = definition.name ? definition.name : "";
    if (!grow) {
        auto found = g_undeclared.find(name);
        return found == g_undeclared.end() ? nullptr : &found->second;
    }
    return &g_undeclared[name];
}

} // namespace

ReadingSource::ReadingSource(const char* path, int tableFile) : previous_(g_currentSource)
{
    std::string text = path ? path : "";
    if (tableFile < 0)
        tableFile = g_startupFile >= 0 ? g_startupFile : table_file_of(text.c_str());
    g_currentSource = source_number(text, tableFile);
}

ReadingSource::~ReadingSource() { g_currentSource = previous_; }

StartupFile::StartupFile(int tableFile) : previous_(g_startupFile) { g_startupFile = tableFile; }

StartupFile::~StartupFile() { g_startupFile = previous_; }

Source source(int number)
{
    if (number < 0 || static_cast<size_t>(number) >= g_sources.size())
        return {nullptr, -1};
    return {g_sources[number].path.c_str(), g_sources[number].tableFile};
}

void record_origin(int module, const CD_definition_s& definition, int line, bool first)
{
    Origin* origin = origin_record(module, definition, true);
    if (origin == nullptr)
        return;
    Place place{g_currentSource, line};
    if (first)
        origin->first = place;
    origin->last = place;
}

Origin origin_of(int module, const CD_definition_s& definition)
{
    const Origin* origin = origin_record(module, definition, false);
    return origin ? *origin : Origin{};
}

} // namespace prefbase::engine
