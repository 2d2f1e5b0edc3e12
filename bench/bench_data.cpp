/*
 * Generates the scratch files the benchmarks read and points the seven defaults environment
 * variables at them. Everything lives in one temporary directory created on first use and removed
 * at exit by the process that created it. The start-up files are written in a forked child that
 * starts the engine to walk its declared tables, so the parent's engine stays unstarted; the
 * parent only reads back the count file. The generated files keep their names across calls, so
 * later calls reuse them.
 */
#include "bench/bench_data.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "prefbase/catalogue.h"
#include "prefbase/engine/catalogue_internal.h"

namespace prefbase::bench {
namespace {

// Size target of the reader file; generation stops at the first line that reaches or passes it.
constexpr size_t kReaderFileBytes = 10u << 20;

// Set when the scratch directory is made; zero before that.
pid_t g_owner = 0;

// Registered with atexit, so a forked child that exits normally runs it too; the pid check keeps
// such a child from deleting the parent's directory.
void remove_scratch()
{
    // Forked children exit without removing what the parent still uses.
    if (getpid() == g_owner)
        std::filesystem::remove_all(scratch_dir());
}

// A line as the defaults files are written: the name padded to a column.
void write_pair(std::ostream& out, const std::string& name, const std::string& value)
{
    out << name << ':';
    // Pads name plus colon to 48 characters; a name of 47 characters or more gets no padding. For
    // a 10-character name: 11 characters, then 37 blanks.
    for (size_t column = name.size() + 1; column < 48; ++column)
        out << ' ';
    // Each line is therefore max(name + 1, 48) + value + 2 bytes, which the reader-file loop
    // counts exactly.
    out << ' ' << value << '\n';
}

// Value texts of the kinds the catalogue holds: integers, reals, keywords,
// colours, texts with blanks, directory lists.
std::string sample_value(std::mt19937& random)
{
    static const char* const kKeywords[] = {
        "suppressLeadingZeros", "displayZeros", "English", "Metric", "arrowAuto", "on", "off", "horizontal"};
    static const char* const kTexts[] = {"Helvetica Bold 12", "${QKII_BASE_DIR}/drafting/standards",
                                         "\"part name\" \"drawing number\" revision", "SH1"};
    // Cases 4 and 5 fall to default, so texts come up two times in six.
    switch (random() % 6) {
    case 0:
        return std::to_string(random() % 10000);
    case 1:
        return std::to_string((random() % 100000) / 1000.0);
    case 2:
        return kKeywords[random() % 8];
    case 3:
        // Colour numbers run from 1 to 216.
        return std::to_string(1 + random() % 216);
    default:
        return kTexts[random() % 4];
    }
}

std::string generate_reader_file()
{
    static const char* const kModules[] = {"Drafting", "QK", "Model", "Solids", "CAM", "Assemblies", "DIE", "CAE"};
    static const char* const kWords[] = {"dimension",     "tolerance", "arrow", "text",   "leader", "extension",
                                         "decimalPlaces", "angular",   "font",  "colour", "width",  "site"};
    std::string path = scratch_dir() + "/reader.dft";
    std::ofstream out(path, std::ios::binary);
    // A fixed seed, so every run writes the same file.
    std::mt19937 random(20240611);
    size_t written = 0;
    // The line number in each name keeps the names distinct.
    for (int line = 0; written < kReaderFileBytes; ++line) {
        std::string name = std::string(kModules[random() % 8]) + "_" + kWords[random() % 12] + kWords[random() % 12] +
                           std::to_string(line);
        if (random() % 4 == 0)
            name += random() % 2 ? "_EU" : "_MU";
        std::string value = sample_value(random);
        write_pair(out, name, value);
        // Matches the bytes write_pair emits, so the loop needs no file-size query.
        written += std::max<size_t>(name.size() + 1, 48) + value.size() + 2;
    }
    return path;
}

// A text that converts for the descriptor when it declares no built-in value.
std::string value_for(const CD_definition_s& definition)
{
    // A non-empty built-in text is used as it is; only descriptors without one fall through to
    // their type.
    if (definition.defaultValue && *definition.defaultValue)
        return definition.defaultValue;
    const auto* keywords = static_cast<const CD_keyword_s*>(definition.testData);
    switch (definition.type) {
    case QK_FINTEGER:
    case QK_FINTEGER_BF:
        return "0";
    case QK_FREAL:
    case QK_ANGLE:
        return "0.0";
    case QK_VALUE:
    case QK_VALUE_BF:
    case QK_COLOR:
        // The first keyword of the descriptor's keyword table when it has one.
        return keywords && keywords->keyword ? keywords->keyword : "1";
    case QK_LIST:
        return "first second";
    case QK_DIR_LIST:
        return "/tmp";
    default:
        return "text";
    }
}

const char* catalogue_name(Catalogue catalogue) { return catalogue == Catalogue::Full ? "full" : "drafting"; }

std::string startup_path(Catalogue catalogue, int file)
{
    return scratch_dir() + "/" + catalogue_name(catalogue) + std::to_string(file) + ".dft";
}

std::string count_path(Catalogue catalogue) { return scratch_dir() + "/" + catalogue_name(catalogue) + ".count"; }

bool in_catalogue(const CD_module_s& module, Catalogue catalogue)
{
    return catalogue == Catalogue::Full || std::strcmp(module.name, "Drafting") == 0;
}

// Every default of the catalogue once, dealt out over the seven files in
// turn; the number of defaults goes beside them.
void write_startup_files(Catalogue catalogue)
{
    std::ofstream files[7];
    for (int i = 0; i < 7; ++i)
        files[i].open(startup_path(catalogue, i), std::ios::binary);
    int count = 0;
    // Skips the first catalogue entry and stops at the entry with an empty name.
    for (CD_module_s* module = engine::catalogue() + 1; module->name[0]; ++module) {
        if (!in_catalogue(*module, catalogue))
            continue;
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; module->tables[slot] && i < module->counts[slot]; ++i, ++count) {
                const CD_definition_s& definition = module->tables[slot][i];
                write_pair(files[count % 7], std::string(module->name) + "_" + definition.name, value_for(definition));
            }
    }
    // The total that declared_defaults reads back in the parent.
    std::ofstream(count_path(catalogue)) << count << '\n';
}

// Installed as a module's table builder, leaving it with no declared defaults.
void build_nothing(CD_module_s* module)
{
    for (int slot = 0; slot < 3; ++slot) {
        module->tables[slot] = nullptr;
        module->counts[slot] = 0;
    }
}

} // namespace

const std::string& scratch_dir()
{
    static const std::string dir = [] {
        // mkdtemp replaces the trailing XXXXXX in place, so pattern becomes the directory's name.
        std::string pattern = (std::filesystem::temp_directory_path() / "prefbase-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch directory");
        // Recorded only after the directory exists, so remove_scratch acts only in this process.
        g_owner = getpid();
        std::atexit(remove_scratch);
        return pattern;
    }();
    return dir;
}

const std::string& reader_file()
{
    // Generated once per process; later calls return the same path.
    static const std::string path = generate_reader_file();
    return path;
}

void prepare_startup_files()
{
    static bool prepared = false;
    if (prepared)
        return;
    // Creates the directory and sets the owner before forking, so the child writes into the same
    // directory and never counts as its owner.
    scratch_dir();
    pid_t child = fork();
    if (child == 0) {
        cdUIdbInit();
        write_startup_files(Catalogue::Full);
        write_startup_files(Catalogue::DraftingOnly);
        // _Exit skips atexit handlers and static destructors; the streams were closed when
        // write_startup_files returned, so the files are complete.
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("cannot generate the start-up files");
    use_startup_files(Catalogue::Full);
    // Set only after success, so a failed attempt throws again on the next call.
    prepared = true;
}

void use_startup_files(Catalogue catalogue)
{
    for (int i = 0; i < 7; ++i)
        setenv(kDefaultsVariables[i], startup_path(catalogue, i).c_str(), 1);
}

void use_undeclared_files(int names)
{
    std::string prefix = scratch_dir() + "/undeclared" + std::to_string(names) + "_";
    // File 6 is the last one written, so its existence means the set for this count is already
    // there.
    if (!std::filesystem::exists(prefix + "6.dft")) {
        // Names with no underscore, and names of a module that declares none
        // of them, each set once; every tenth set again in a later file.
        std::vector<std::string> lines;
        for (int i = 0; i < names; ++i)
            lines.push_back(i % 3 == 0 ? "Drafting_siteOnlySetting" + std::to_string(i)
                                       : "siteSetting" + std::to_string(i));
        std::mt19937 random(20261214);
        std::shuffle(lines.begin(), lines.end(), random);
        std::ofstream files[7];
        for (int i = 0; i < 7; ++i)
            files[i].open(prefix + std::to_string(i) + ".dft", std::ios::binary);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Contiguous shares in order: for 100,000 names, indices 0 to 14,285 land in file 0.
            size_t file = i * 7 / lines.size();
            write_pair(files[file], lines[i], sample_value(random));
            if (i % 10 == 0)
                write_pair(files[std::min<size_t>(file + 1, 6)], lines[i], sample_value(random));
        }
    }
    for (int i = 0; i < 7; ++i)
        setenv(kDefaultsVariables[i], (prefix + std::to_string(i) + ".dft").c_str(), 1);
}

int declared_defaults(Catalogue catalogue)
{
    int count = 0;
    // Stays 0 when the count file is missing or unreadable.
    std::ifstream(count_path(catalogue)) >> count;
    return count;
}

void restrict_to_drafting()
{
    // The same walk as the start-up files; every module but Drafting loses its tables and its
    // after-load hook.
    for (CD_module_s* module = engine::catalogue() + 1; module->name[0]; ++module) {
        if (in_catalogue(*module, Catalogue::DraftingOnly))
            continue;
        module->buildTables = build_nothing;
        module->afterLoad = nullptr;
    }
}

double cpu_seconds()
{
    timespec now{};
    // Counts the processor time of every thread of the process.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void read_whole_file(const char* path, std::string& buffer)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        throw std::runtime_error(std::string("cannot open ") + path);
    std::fseek(file, 0, SEEK_END);
    // The file size from seeking to the end; the buffer is shrunk to what fread actually delivers.
    buffer.resize(static_cast<size_t>(std::ftell(file)));
    std::rewind(file);
    size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
    buffer.resize(read);
    std::fclose(file);
}

} // namespace prefbase::bench
