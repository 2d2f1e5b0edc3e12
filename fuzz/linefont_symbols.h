// A symbol lookup for the line-font fuzz targets: names that begin with 'A'
// are found (tag = name length, factor 2), all others are not.
#ifndef PREFBASE_FUZZ_LINEFONT_SYMBOLS_H
#define PREFBASE_FUZZ_LINEFONT_SYMBOLS_H

#include "fuzz/fuzz_support.h"
#include "prefbase/linefont.h"

namespace prefbase::fuzz {

inline bool find_symbol(const LFD_symbol_name_s* name, const LFD_text256_s* file, bool, uint32_t* sb_object,
                        double* factor)
{
    require(name->len >= 1 && name->len <= LFD_MAX_SYMBOL_NAME, "symbol name length outside 1..8");
    require(name->name[name->len] == '\0', "symbol name not terminated");
    require(file->length >= 1 && file->length <= 256, "symbol file length outside 1..256");
    for (int i = 0; i < name->len; ++i)
        require(!(name->name[i] >= 'a' && name->name[i] <= 'z'), "lower-case letter in a symbol name");
    if (name->name[0] != 'A')
        return false;
    *sb_object = static_cast<uint32_t>(name->len);
    *factor = 2.0;
    return true;
}

// Registers the lookup, and loads the symbol file name now: the first
// lookup of a process would otherwise write it into the current definition
// in the middle of a check that nothing changes.
inline void register_symbols()
{
    static const PREFBASE_frustrum_s hooks{find_symbol};
    static const bool loaded = (LFD_load_symbol_file_name_from_cust_dflts(), true);
    (void)loaded;
    PREFBASE_register_frustrum(&hooks);
}

} // namespace prefbase::fuzz

#endif // PREFBASE_FUZZ_LINEFONT_SYMBOLS_H
