// prefbase validate, get, describe, list, template and lint: the engine
// started as a CAD process starts it, and what its catalogue declares.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "engine_tool.h"
#include "prefbase/defaults.h"

namespace prefbase::tool {

// A report that could not be written is no report: a full disk or a closed
// pipe must not pass for a clean run.
int checked_output(int status)
{
    // fflush reports a write that fails now, and ferror catches an earlier write whose failure
    // left the stream's error flag set even if this flush succeeds; the reason given is whatever
    // errno the failing call left.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw std::runtime_error(std::string("standard output: ") + std::strerror(errno));
    // Callers wrap a run_* result in this call, so the exit status passes through unchanged only
    // once every byte has reached standard output.
    return status;
}

CLI::Validator keyword_in_any_case(const std::vector<std::string>& keywords)
{
    // Meant for transform(): the matched entry replaces the typed text, so the command sees the
    // keyword exactly as listed.
    return CLI::IsMember(keywords, CLI::ignore_case);
}

void add_format_option(CLI::App* command, std::string& format)
{
    // No default is set here, so the bound string keeps whatever value the caller gave it when
    // --format is absent.
    command->add_option("--format", format, "text, or json: one object")
        ->transform(keyword_in_any_case({"text", "json"}));
}

namespace {

// Described as the set of type words, which help and completion offer; the
// enumerators (QK_FREAL) and display names (Freal) are accepted too.
CLI::Validator type_name_check()
{
    std::string names;
    for (const std::string& name : type_words())
        names += (names.empty() ? "{" : ",") + name;
    // A check that leaves the text as typed: an empty return accepts it, any other text is the
    // error message.
    return CLI::Validator(
        [](std::string& text) {
            return parse_type_name(text) < 0 ? "unknown type " + text + " (QK_FINTEGER, Freal, value, ...)"
                                             : std::string();
        },
        names + "}");
}

// Only "metric", "english" or an empty text can arrive here, because the option's transform has
// already folded case.
int unit_rule(const std::string& units)
{
    if (units == "metric")
        return CDUI_UNITS_METRIC;
    if (units == "english")
        return CDUI_UNITS_ENGLISH;
    // An empty text means --units was not given.
    return CDUI_UNITS_NONE;
}

void add_validate(CLI::App& app, int& status)
{
    // The options live in a shared_ptr because CLI binds the options to their fields by reference
    // and the callback runs after this function returns; the lambda's copy of the pointer keeps
    // them alive as long as the app.
    auto options = std::make_shared<ValidateOptions>();
    auto* command = app.add_subcommand(
        "validate", "Start the engine on the seven defaults files and print the validation report with the file "
                    "and line of each warning (exit 0: files OK, 1: warnings, 2: error)");
    add_site_options(command, options->site);
    command->add_flag("--all", options->all, "also confirm every default that passed");
    command->add_flag("--strict", options->strict,
                      "add the tool's own checks, each with file and line: lines the reader drops, values that do "
                      "not convert, undeclared names, another platform's variants (exit 1 on any)");
    command
        ->add_option("--format", options->format,
                     "text (the report, with the files read and where each warning stands), json, or listing "
                     "(the library's listing byte for byte)")
        ->transform(keyword_in_any_case({"text", "json", "listing"}));
    // The callback runs only when this subcommand is on the command line; any exception thrown by
    // run_validate or checked_output propagates out of the parse.
    command->callback([options, &status] { status = checked_output(run_validate(*options)); });
}

void add_get(CLI::App& app, int& status)
{
    auto options = std::make_shared<GetOptions>();
    // The type is held as text here and converted only in the callback, so that GetOptions::type
    // stays empty (the declared type) when --type is absent.
    auto typeName = std::make_shared<std::string>();
    auto units = std::make_shared<std::string>();
    auto* command =
        app.add_subcommand("get", "Print a default as cdUIgetDefault delivers it and where it came from "
                                  "(exit 0: answered, 1: unknown or no usable value)");
    add_site_options(command, options->site);
    command->add_flag("--value", options->valueOnly,
                      "print only the text a defaults file carries for the value (the file's text or the built-in "
                      "text), for scripts: setting it again changes nothing; with --format json, as a JSON string");
    add_format_option(command, options->format);
    command->add_option("NAME", options->name, "full name of the default, e.g. QK_initialUnits")->required();
    command->add_option("--type", *typeName, "value type to ask for (default: the declared type)")
        ->check(type_name_check());
    command
        ->add_option("--units", *units,
                     "unit rule: english (_EU) or metric (_MU); default: the site's QK_initialUnits "
                     "for a name declared only with those suffixes")
        ->transform(keyword_in_any_case({"english", "metric"}));
    // The callback finishes the conversions the options could not do while binding, then runs the
    // command.
    command->callback([options, typeName, units, &status] {
        if (!typeName->empty())
            options->type = parse_type_name(*typeName);
        options->unitRule = unit_rule(*units);
        status = checked_output(run_get(*options));
    });
}

void add_describe(CLI::App& app, int& status)
{
    auto site = std::make_shared<SiteOptions>();
    auto name = std::make_shared<std::string>();
    // Starts as "text" because add_format_option sets no default of its own.
    auto format = std::make_shared<std::string>("text");
    auto* command = app.add_subcommand(
        "describe", "Show what the catalogue declares about a default and what the files set; without "
                    "files, what the catalogue declares (exit 1: no such default)");
    add_site_options(command, *site);
    command->add_option("NAME", *name, "full name of the default")->required();
    add_format_option(command, *format);
    command->callback([site, name, format, &status] { status = checked_output(run_describe(*site, *name, *format)); });
}

void add_list(CLI::App& app, int& status)
{
    // Stays empty when no module is named, which per the help lists all modules.
    auto modules = std::make_shared<std::vector<std::string>>();
    auto format = std::make_shared<std::string>("text");
    auto* command = app.add_subcommand(
        "list", "One line per declared default: full name, type and built-in value, separated by tabs");
    command->add_option("MODULE", *modules, "modules to list, in any case (default: all)")
        ->transform(module_name_check());
    add_format_option(command, *format);
    // The catalogue is the same for every site; a --defaults given out of
    // habit must not be read as a module name.
    auto site = std::make_shared<std::string>();
    // The empty group hides this option from help, and its value is never read; it exists only so
    // that count() can detect it.
    command->add_option("--defaults", *site)->group("");
    // The raw command pointer is captured because the app owns the subcommand, which lives as long
    // as the callback.
    command->callback([modules, format, site, command, &status] {
        // count() is positive whenever --defaults appears, even with an empty value.
        if (command->count("--defaults") > 0)
            throw std::runtime_error("list shows the catalogue, which no defaults file changes, and takes no "
                                     "--defaults (changed lists what a site's files change)");
        status = checked_output(run_list(*modules, *format));
    });
}

void add_template(CLI::App& app, int& status)
{
    auto options = std::make_shared<TemplateOptions>();
    auto* command = app.add_subcommand(
        "template", "Write a defaults file setting every declared default of the modules to its built-in "
                    "value (one no defaults file can carry is written as near as a file allows, with a comment)");
    command->add_option("MODULE", options->modules, "modules to write, in any case (default: all)")
        ->transform(module_name_check());
    // Left empty when no --output is given, which per the help writes to standard output.
    command
        ->add_option("--output,-o", options->output,
                     "file to write (default: standard output); a file there that prefbase template did not "
                     "write is replaced only with --force")
        ->type_name("FILE");
    command->add_flag("--force", options->force, "replace an --output file that prefbase template did not write");
    command->callback([options, &status] { status = checked_output(run_template(*options)); });
}

void add_lint(CLI::App& app, int& status)
{
    auto site = std::make_shared<SiteOptions>();
    auto format = std::make_shared<std::string>("text");
    auto* command = app.add_subcommand(
        "lint", "List the lines the reader drops and the names that the files set but no table declares, with "
                "the closest declared names (exit 1: there is one)");
    add_site_options(command, *site);
    add_format_option(command, *format);
    // lint, changed and origins all follow one pattern: site options and format are bound first,
    // then the run_* result is written through checked_output.
    command->callback([site, format, &status] { status = checked_output(run_lint(*site, *format)); });
}

void add_changed(CLI::App& app, int& status)
{
    auto options = std::make_shared<ChangedOptions>();
    auto* command = app.add_subcommand(
        "changed", "List every declared default whose loaded value differs from its built-in value, with "
                   "the file and line that set it");
    add_site_options(command, options->site);
    add_format_option(command, options->format);
    command->callback([options, &status] { status = checked_output(run_changed(*options)); });
}

void add_origins(CLI::App& app, int& status)
{
    auto site = std::make_shared<SiteOptions>();
    auto format = std::make_shared<std::string>("text");
    auto* command = app.add_subcommand(
        "origins", "Every declared default with the value the site loads and where it came from, one a line: "
                   "FILE:LINE, built-in, or refused with the file's text and why");
    add_site_options(command, *site);
    add_format_option(command, *format);
    command->callback([site, format, &status] { status = checked_output(run_origins(*site, *format)); });
}

} // namespace

// All subcommands share one status variable; only the one that runs sets it, and with none run it
// keeps the caller's value. CLI lists the subcommands in help in the order they are added here.
void add_engine_commands(CLI::App& app, int& status)
{
    add_validate(app, status);
    add_get(app, status);
    add_describe(app, status);
    add_list(app, status);
    add_template(app, status);
    add_lint(app, status);
    add_changed(app, status);
    add_origins(app, status);
    add_search_command(app, status);
    add_diff_command(app, status);
}

} // namespace prefbase::tool
