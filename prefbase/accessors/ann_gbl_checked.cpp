// Sets that check their argument. The checks only report, and only at a
// raised checking level; the applications rely on the value being stored.
#include "prefbase/accessors/ann_gbl_internal.h"
#include "prefbase/platform/solra.h"

using namespace prefbase::accessors;

// `test` is written in terms of `arg`; its text is the report. A NaN fails
// every test.
#define ANN_GBL_CHECKED_PAIR(ask, set, field, arg, test)                                                 \
    PREFBASE_API double ask(void) { return field; }                                                      \
    PREFBASE_API void set(double arg)                                                                    \
    {                                                                                                    \
        if (checking_raised() && !(test))                                                                \
            ERROR_assertion_failed(__FILE__, __LINE__, "%s", #test);                                     \
        field = arg;                                                                                     \
    }

extern "C" {

// clang-format off
ANN_GBL_CHECKED_PAIR(ANN_GBL_ask_ud_symbol_scale,  ANN_GBL_set_ud_symbol_scale,  dimspc.udSymbolScale,  scale,  scale > 0.0)
ANN_GBL_CHECKED_PAIR(ANN_GBL_ask_ud_aspect_ratio,  ANN_GBL_set_ud_aspect_ratio,  dimspc.udAspectRatio,  ratio,  ratio > 0.0)
ANN_GBL_CHECKED_PAIR(ANN_GBL_ask_ud_symbol_length, ANN_GBL_set_ud_symbol_length, dimspc.udSymbolLength, length, length >= 0.0)
ANN_GBL_CHECKED_PAIR(ANN_GBL_ask_ud_symbol_height, ANN_GBL_set_ud_symbol_height, dimspc.udSymbolHeight, height, height >= 0.0)
// clang-format on

PREFBASE_API ANN_GBL_vertical_text_just_t ANN_GBL_ask_vertical_text_just(void)
{
    return static_cast<ANN_GBL_vertical_text_just_t>(dimspc.verticalTextJust);
}

// The only set that corrects: an unknown justification becomes top.
PREFBASE_API void ANN_GBL_set_vertical_text_just(ANN_GBL_vertical_text_just_t text_just)
{
    if (text_just == ANN_GBL_TEXT_TOP || text_just == ANN_GBL_TEXT_MIDDLE || text_just == ANN_GBL_TEXT_BOTTOM) {
        dimspc.verticalTextJust = text_just;
        return;
    }
    if (checking_raised())
        ERROR_note("%s:%d: Assertion failed: %s\n", __FILE__, __LINE__,
                   "text_just == ANN_GBL_TEXT_TOP || text_just == ANN_GBL_TEXT_MIDDLE || "
                   "text_just == ANN_GBL_TEXT_BOTTOM");
    dimspc.verticalTextJust = ANN_GBL_TEXT_TOP;
}

} // extern "C"
