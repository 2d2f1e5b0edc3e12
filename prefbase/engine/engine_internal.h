// State and operations of the defaults engine shared by its sources.
#ifndef PREFBASE_ENGINE_ENGINE_INTERNAL_H
#define PREFBASE_ENGINE_ENGINE_INTERNAL_H

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prefbase/catalogue.h"
#include "prefbase/engine/module_services.h"

namespace prefbase::engine {

// cd_ui_initialize on these seven paths, in table order, instead of the
// paths the variables name; later start-ups of the process read them too.
void start_with_files(const std::vector<std::string>& paths);

// Whether cd_ui_initialize finished: the files read and every target loaded.
bool engine_started();

// Whether cdUIdbInit has built the tables.
bool tables_built();
// Whether the defaults files were read (or the manager replaced them).
bool engine_loaded();
// Builds the tables when they are not built yet.
void ensure_tables();

// The generic slots of the modules.
void generic_load(CD_module_s* module, int unitRule);
void generic_validate(CD_module_s* module);

// The typed lookup of one exact full name: 1 from the files or the
// preference manager, -1 built-in value, 0 unknown, mismatch or no value.
int typed_lookup(const char* fullName, int type, void* out);
// The same for a C text measured already: no NUL byte in the view, one
// right after it.
int typed_lookup(std::string_view fullName, int type, void* out);
// Whether typed queries keep the answers of file values they converted and
// give them again while the text is unchanged (on unless told otherwise).
// Telling forgets every kept answer. Tests compare the two ways.
void keep_query_answers(bool keep);

// Reads from the preference manager (when it replaces the defaults files).
int preference_typed_read(const char* fullName, int type, void* out);
int preference_text_read(const char* fullName, char* out);
// The same text, unbounded; nothing in `out` when the read writes nothing.
int preference_text(const char* fullName, std::optional<std::string>& out);

// The answer of cdUIgetDefaultUF(name, unitRule, ...) as a string, with its
// result. Starts the engine when it has not started.
int default_text(const char* name, int unitRule, std::string& out);
// Bytes, terminator included, of the longest text that cdUIgetDefaultUF may
// copy for `name` under any unit rule: the text of the name or of its "_EU"
// or "_MU" variant. Starts the engine when it has not started.
size_t default_text_size(const char* name);

// The current report mode of validation.
int report_mode();
// Whether any value was recorded (read from a file or given to cdUIupdate).
bool values_recorded();

// One finding of a validation run: a numbered warning, a note that the
// report does not count, or (in the report mode that lists them) a default
// that passed. `module` is the catalogue position of the module being
// validated; `definition` and `problem` may be null.
struct Finding {
    enum class Kind { Warning, Note, Passed };
    Kind kind = Kind::Warning;
    int number = 0; // of a warning
    int module = -1;
    const char* prefix = "";
    const CD_definition_s* definition = nullptr;
    const char* problem = nullptr;
};
// Told each finding of a validation run as it is reported.
using FindingObserver = std::function<void(const Finding&)>;
// cdUIvalidate as a run of its own: `observer` (when not empty) is told each
// finding; a quiet run writes nothing to the listing. The observer may start
// another run, which counts and tells only its own findings.
void run_validation(bool quiet, FindingObserver observer);
// The problems that the default's validation test finds in `text`, in the
// order the report would print them; nothing is printed or counted.
std::vector<std::string> test_problems(CD_definition_s& definition, const char* text);

} // namespace prefbase::engine

#endif // PREFBASE_ENGINE_ENGINE_INTERNAL_H
