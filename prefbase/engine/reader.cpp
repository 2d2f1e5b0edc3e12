// The seven defaults files and the reader that turns one into
// (name, value, line) triples.
//
// The grammar of a defaults file, as the state machine below reads it:
//
//   file      = { line }
//   line      = [ entry ] [ comment ] LF
//   entry     = name ":" [ blanks ] value
//   name      = name-start { name-char }
//   name-start = letter | digit
//   name-char = letter | digit | "_" | "-"
//   value     = { any character but LF and "!" }   (trailing white space removed)
//   comment   = "!" { any character but LF }
//
// and what the productions leave out:
// - Escapes: "\\" anywhere in a value gives one backslash; "\" before a
//   line feed joins the next line to the value (the line feed goes, the next
//   line's leading blanks stay); "\" before any other character drops both.
//   Quotes have no meaning.
// - Carriage returns are skipped wherever they stand, so CR LF files read as
//   LF files.
// - Before a name, characters that cannot start one are skipped. Inside a
//   name, characters other than name characters, ":", "!", "\", a blank and
//   a line feed are ignored (a tab, ".", "=").
// - A blank inside a name ends it without a colon: that gives one pair with
//   an empty name and an empty value, and the rest of the line none.
// - A name without a colon is dropped at the end of its line.
// - After "name:" the value may start on a later line when a comment ends
//   the first one ("name: ! note" LF "value"); "name:" LF gives an empty
//   value. A comment after a name continues the name on the next line.
// - A name keeps its first 80 characters; a value has no length limit. A
//   NUL byte ends the value that callers see.
// - Lines count from 1 at each open; a pair carries the line of its colon.
// - At the end of the file a started value counts (a last line without a
//   line feed), also when a comment follows it; a name without a colon is
//   lost.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "prefbase/defaults.h"
#include "prefbase/defaults_file.h"
#include "prefbase/engine/reader_internal.h"
#include "prefbase/platform/solra.h"

namespace prefbase::engine {
namespace {

// Read in this order: a later file overrides an earlier one.
CD_default_file_s g_defaultFiles[CD_DEFAULT_FILE_COUNT] = {
    {"-g", "QKII_DEFAULTS_FILE", "", "Qorvex main defaults file"},
    {"-m", "QKII_MODELING_DEFAULTS_FILE", "", "Modeling defaults file"},
    {"-c", "QKII_CAM_DEFAULTS_FILE", "", "CAM defaults file"},
    {"-s", "QKII_SMD_DEFAULTS_FILE", "", "Sheet Metal defaults file"},
    {"-b", "QKII_BODYDES_DEFAULTS_FILE", "", "Body Design defaults file"},
    {"-d", "QKII_DIE_DEFAULTS_FILE", "", "Die Engineering/Design defaults file"},
    {"-k", "QKII_CAEMOTION_DEFAULTS_FILE", "", "CAE Motion defaults file"},
};

// A name keeps its first 80 characters.
constexpr int kNameLimit = 80;
// The value buffer grows by at least this many characters at a time.
constexpr size_t kValueStep = 800;

enum class State { Start, Name, BeforeValue, Value, Comment, Escape, Accept };

// Bytes read from the stream ahead of the state machine.
constexpr size_t kInputSize = 64 * 1024;
// Room after the block, so that a copy of whole sixteen-byte pieces that
// ends a line's text reads within the state.
constexpr size_t kInputSlack = 16;

} // namespace

// The state of reading one file. The legacy cursor (cdUIopenDatabase,
// cdUIgetNameValue) has one of its own for the process; every scan, load and
// validation reads through a PairReader that owns another, so none of them
// disturbs the cursor or a run it was started from.
struct ReaderState {
    // Counts past INT_MAX without overflowing; callers see INT_MAX there.
    int64_t lineCounter = 0;
    int64_t recordedLine = 0;
    char name[kNameLimit + 1] = {};
    int namePosition = 0;
    char* value = nullptr;
    size_t valueLength = 0;
    size_t valueCapacity = 0; // characters, not counting the terminator
    // The file is read in blocks rather than a character call at a time; the
    // bytes not consumed yet belong to `inputStream`.
    FILE* inputStream = nullptr;
    size_t inputPosition = 0;
    size_t inputEnd = 0;
    DroppedTextObserver droppedObserver = nullptr;
    void* droppedContext = nullptr;
    char input[kInputSize + kInputSlack];
};

namespace {

// The legacy cursor.
ReaderState g_legacy;
// The state the functions below read and change: set for the length of one
// read_pair (see Reading), the legacy cursor otherwise. An observer told of
// dropped text may start another read; that one sets and restores its own.
ReaderState* g_active = &g_legacy;
char g_emptyText[1] = {'\0'};

bool is_white_space_ascii(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

class Reading {
public:
    explicit Reading(ReaderState& state) : saved_(g_active) { g_active = &state; }
    ~Reading() { g_active = saved_; }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    ReaderState* saved_;
};

int visible_line(int64_t line) { return static_cast<int>(std::min<int64_t>(line, INT_MAX)); }

// The name read so far is lost: `line` (or the file) ended without a colon.
void drop_name(int64_t line)
{
    if (g_active->droppedObserver == nullptr || g_active->namePosition == 0)
        return;
    g_active->name[g_active->namePosition] = '\0';
    g_active->droppedObserver({DroppedText::Kind::Name, visible_line(line), g_active->name}, g_active->droppedContext);
}

// A character between entries that can start none.
void drop_character(int c)
{
    if (g_active->droppedObserver == nullptr || c == '\n' || is_white_space_ascii(c))
        return;
    char text[2] = {static_cast<char>(c), '\0'};
    g_active->droppedObserver({DroppedText::Kind::Character, visible_line(g_active->lineCounter), text},
                              g_active->droppedContext);
}

void grow_value()
{
    // Growing geometrically keeps a value of megabytes linear to read.
    size_t step = g_active->valueCapacity > kValueStep ? g_active->valueCapacity : kValueStep;
    g_active->valueCapacity += step;
    g_active->value = static_cast<char*>(SM_realloc(g_active->value, g_active->valueCapacity + 1));
}

void append_value(char c)
{
    if (g_active->valueLength >= g_active->valueCapacity)
        grow_value();
    g_active->value[g_active->valueLength++] = c;
}

void append_values(const char* text, size_t length)
{
    while (g_active->valueCapacity - g_active->valueLength < length)
        grow_value();
    std::memcpy(g_active->value + g_active->valueLength, text, length);
    g_active->valueLength += length;
}

void forget_input(FILE* stream)
{
    g_active->inputStream = stream;
    g_active->inputPosition = g_active->inputEnd = 0;
}

// The next byte of the file as getc gives it, or EOF.
int next_character(FILE* stream)
{
    if (g_active->inputStream != stream)
        forget_input(stream); // read-ahead of another stream is not this file's
    if (g_active->inputPosition == g_active->inputEnd) {
        g_active->inputPosition = 0;
        g_active->inputEnd = std::fread(g_active->input, 1, kInputSize, stream);
        if (g_active->inputEnd == 0) {
            // A failed read is no end of file: half a file must not pass
            // for the whole.
            if (std::ferror(stream))
                ERROR_raise(__FILE__, __LINE__, CDUI_ERROR_DEFAULTS_FILE, "Customer defaults file cannot be read: %s",
                            std::strerror(errno));
            return EOF;
        }
    }
    return static_cast<unsigned char>(g_active->input[g_active->inputPosition++]);
}

// ---- Runs of ordinary characters ----------------------------------------------
// Most characters of a file change no state: a name's letters, a value's
// text, a comment, the blanks before a value. These take them, as far as
// the bytes already read go, exactly as the character rules would one by
// one; the character that ends a run goes through the rules.

const char* input_begin() { return g_active->input + g_active->inputPosition; }
const char* input_end() { return g_active->input + g_active->inputEnd; }
void consume_to(const char* position) { g_active->inputPosition = static_cast<size_t>(position - g_active->input); }

// ASCII letters, digits and white space are classified alike in every
// locale, so only other bytes need the locale's isalnum and isspace.
bool is_name_character(int c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c == '-';
    return std::isalnum(c) != 0;
}

bool is_white_space(int c)
{
    if (c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r');
    return std::isspace(c) != 0;
}

void take_name_run()
{
    const char* p = input_begin();
    const char* end = input_end();
    const char* start = p;
    while (p < end && is_name_character(static_cast<unsigned char>(*p)))
        ++p;
    if (p == start)
        return;
    g_active->recordedLine = g_active->lineCounter;
    // Only the first 80 characters of a name are kept.
    size_t room = static_cast<size_t>(kNameLimit - g_active->namePosition);
    size_t kept = std::min(room, static_cast<size_t>(p - start));
    std::memcpy(g_active->name + g_active->namePosition, start, kept);
    g_active->namePosition += static_cast<int>(kept);
    consume_to(p);
}

void skip_blanks_before_value()
{
    const char* p = input_begin();
    const char* end = input_end();
    while (p < end && *p != '\n' && is_white_space(static_cast<unsigned char>(*p)))
        ++p;
    consume_to(p);
}

void take_value_run()
{
    const char* p = input_begin();
    const char* end = input_end();
    const char* start = p;
    while (p < end && *p != '\n' && *p != '\r' && *p != '!' && *p != '\\')
        ++p;
    if (p != start)
        append_values(start, static_cast<size_t>(p - start));
    consume_to(p);
}

void skip_comment_run()
{
    const char* begin = input_begin();
    const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', static_cast<size_t>(input_end() - begin)));
    consume_to(lineFeed ? lineFeed : input_end());
}

void take_run(FILE* stream, State state)
{
    if (g_active->inputStream != stream)
        return;
    switch (state) {
    case State::Name:
        take_name_run();
        break;
    case State::BeforeValue:
        skip_blanks_before_value();
        break;
    case State::Value:
        take_value_run();
        break;
    case State::Comment:
        skip_comment_run();
        break;
    default:
        break;
    }
}

// ---- Plain lines ----------------------------------------------------------------
// Most lines of a file are "name: value" and a line feed, with no comment,
// escape, carriage return or byte that needs the locale. Such a line, read
// from the state machine's start state with its line feed already in the
// input, is taken whole: the name checked and copied, the value found
// between the blanks after the colon and the line feed, and handed to the
// same accept as the state machine's. Any other line goes through the state
// machine, which gives the same pair for a plain line.
bool g_plainLines = true;

// What may stand in a plain line's name, and what ends its value's run.
enum : unsigned char { kNameByte = 1, kValueStop = 2 };

constexpr std::array<unsigned char, 256> plain_line_classes()
{
    std::array<unsigned char, 256> classes{};
    for (int c = '0'; c <= '9'; ++c)
        classes[c] |= kNameByte;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] |= kNameByte, classes[c - 'a' + 'A'] |= kNameByte;
    classes['_'] |= kNameByte;
    classes['-'] |= kNameByte;
    for (int c : {'!', '\\', '\r', '\0'})
        classes[c] |= kValueStop;
    return classes;
}
constexpr std::array<unsigned char, 256> kPlainClasses = plain_line_classes();

bool is_plain_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Each scan takes sixteen bytes at a time where the bytes already read
// allow: plain lines are most of a file, and their values often stand far
// to the right. The scalar loops finish what is left and stand alone where
// the vector instructions are missing.
#ifdef __SSE2__
using Bytes = __m128i;
constexpr ptrdiff_t kVector = 16;

Bytes load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
Bytes bytes_of(char c) { return _mm_set1_epi8(c); }
unsigned mask_of(Bytes bits) { return static_cast<unsigned>(_mm_movemask_epi8(bits)); }
constexpr unsigned kAllSixteen = 0xFFFF;
#endif

// The first byte at or after `p` that cannot stand in a plain line's name.
const char* name_end(const char* p, const char* end)
{
#ifdef __SSE2__
    for (; end - p >= kVector; p += kVector) {
        // Signed comparisons: bytes from 0x80 up are negative and in no range.
        Bytes bytes = load(p);
        Bytes lower = _mm_or_si128(bytes, bytes_of(0x20));
        Bytes digit = _mm_and_si128(_mm_cmpgt_epi8(bytes, bytes_of('0' - 1)), _mm_cmplt_epi8(bytes, bytes_of('9' + 1)));
        Bytes letter =
            _mm_and_si128(_mm_cmpgt_epi8(lower, bytes_of('a' - 1)), _mm_cmplt_epi8(lower, bytes_of('z' + 1)));
        Bytes other = _mm_or_si128(_mm_cmpeq_epi8(bytes, bytes_of('_')), _mm_cmpeq_epi8(bytes, bytes_of('-')));
        unsigned name = mask_of(_mm_or_si128(_mm_or_si128(digit, letter), other));
        if (name != kAllSixteen)
            return p + __builtin_ctz(~name & kAllSixteen);
    }
#endif
    while (p < end && (kPlainClasses[static_cast<unsigned char>(*p)] & kNameByte))
        ++p;
    return p;
}

// The first byte at or after `p` that is no blank.
const char* blanks_end(const char* p, const char* end)
{
#ifdef __SSE2__
    for (; end - p >= kVector; p += kVector) {
        unsigned spaces = mask_of(_mm_cmpeq_epi8(load(p), bytes_of(' ')));
        if (spaces != kAllSixteen) {
            p += __builtin_ctz(~spaces & kAllSixteen);
            break;
        }
    }
#endif
    while (p < end && is_plain_blank(*p))
        ++p;
    return p;
}

// The first byte at or after `p` that ends a value's run or its line: a
// line feed, "!", "\", a carriage return or NUL.
const char* value_end(const char* p, const char* end)
{
#ifdef __SSE2__
    for (; end - p >= kVector; p += kVector) {
        Bytes bytes = load(p);
        Bytes stops = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, bytes_of('\n')), _mm_cmpeq_epi8(bytes, bytes_of('!'))),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, bytes_of('\\')), _mm_cmpeq_epi8(bytes, bytes_of('\r'))),
                         _mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
        if (unsigned found = mask_of(stops))
            return p + __builtin_ctz(found);
    }
#endif
    while (p < end && *p != '\n' && !(kPlainClasses[static_cast<unsigned char>(*p)] & kValueStop))
        ++p;
    return p;
}

// Copies `length` bytes as whole sixteen-byte pieces, so up to fifteen bytes
// beyond: names and values are short, and a call to memcpy costs more than
// such a copy. Both sides must have that room: the input block has its
// slack, the name buffer ends on a piece, the value buffer is grown for it.
void copy_pieces(char* to, const char* from, size_t length)
{
#ifdef __SSE2__
    static_assert(kInputSlack >= kVector && kNameLimit % kVector == 0, "the pieces fit the input and the name");
    for (size_t at = 0; at < length; at += kVector)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), load(from + at));
#else
    std::memcpy(to, from, length);
#endif
}

// Takes the plain line at the reader's position into the name and value
// buffers; false, with nothing taken, when it is not one.
bool take_plain_line(FILE* stream)
{
    if (!g_plainLines || g_active->inputStream != stream)
        return false;
    const char* begin = input_begin();
    const char* end = input_end();
    // A name starts with a letter or digit: "_" and "-" only continue one.
    if (begin == end || !(kPlainClasses[static_cast<unsigned char>(*begin)] & kNameByte) || *begin == '_' ||
        *begin == '-')
        return false;
    const char* colon = name_end(begin, end);
    size_t nameLength = static_cast<size_t>(colon - begin);
    if (colon == end || *colon != ':' || nameLength > static_cast<size_t>(kNameLimit))
        return false;
    const char* value = blanks_end(colon + 1, end);
    // A blank the locale knows beyond ASCII is the state machine's to skip.
    if (value == end || static_cast<unsigned char>(*value) >= 0x80)
        return false;
    const char* lineFeed = value_end(value, end);
    if (lineFeed == end || *lineFeed != '\n')
        return false;
    copy_pieces(g_active->name, begin, nameLength);
    g_active->name[nameLength] = '\0';
    g_active->namePosition = static_cast<int>(nameLength);
    // No NUL byte, so what accept would cut at the first one is all there is.
    size_t valueLength = static_cast<size_t>(lineFeed - value);
    while (valueLength > 0 && is_white_space(static_cast<unsigned char>(value[valueLength - 1])))
        --valueLength;
    while (g_active->valueCapacity < valueLength + kInputSlack)
        grow_value();
    copy_pieces(g_active->value, value, valueLength);
    g_active->valueLength = valueLength;
    g_active->value[valueLength] = '\0';
    g_active->recordedLine = g_active->lineCounter++;
    consume_to(lineFeed + 1);
    return true;
}

void append_name(char c)
{
    g_active->name[g_active->namePosition] = c;
    if (g_active->namePosition < kNameLimit)
        ++g_active->namePosition;
}

bool accept()
{
    g_active->name[g_active->namePosition] = '\0';
    // Callers see the value up to its first NUL byte: trim what they see.
    if (g_active->value)
        g_active->valueLength = strnlen(g_active->value, g_active->valueLength);
    while (g_active->valueLength > 0 &&
           is_white_space(static_cast<unsigned char>(g_active->value[g_active->valueLength - 1])))
        --g_active->valueLength;
    if (g_active->value)
        g_active->value[g_active->valueLength] = '\0';
    return true;
}

bool no_pair(char** name, char** value)
{
    *name = g_emptyText;
    *value = g_emptyText;
    return false;
}

// End of file in a comment or escape yields the pair only when a value was
// being read. A comment after a value at the very end of the file keeps its
// pair, exactly as when a line feed followed.
bool accepts_at_end(State state, State remembered)
{
    switch (state) {
    case State::BeforeValue:
    case State::Value:
        return true;
    case State::Comment:
    case State::Escape:
        return remembered == State::BeforeValue || remembered == State::Value || remembered == State::Accept;
    default:
        return false;
    }
}

bool read_pair(FILE* stream)
{
    State state = State::Start;
    State remembered = State::Start;
    g_active->namePosition = 0;
    g_active->valueLength = 0;

    while (true) {
        if (state == State::Start && take_plain_line(stream))
            return true;
        take_run(stream, state);
        int c = next_character(stream);
        if (c == EOF) {
            if (accepts_at_end(state, remembered))
                return accept();
            if (state == State::Name || remembered == State::Name)
                drop_name(g_active->lineCounter);
            return false;
        }
        if (c == '\r')
            continue;
        if (c == '\n')
            ++g_active->lineCounter;

        switch (state) {
        case State::Start:
            if (c == '!') {
                remembered = State::Start;
                state = State::Comment;
            } else if (c == '\\') {
                remembered = State::Start;
                state = State::Escape;
            } else if (std::isalnum(c)) {
                g_active->namePosition = 0;
                append_name(static_cast<char>(c));
                state = State::Name;
            } else {
                drop_character(c);
            }
            break;

        case State::Name:
            g_active->recordedLine = g_active->lineCounter;
            if (c == ':') {
                state = State::BeforeValue;
            } else if (c == '!') {
                remembered = State::Name;
                state = State::Comment;
            } else if (c == '\\') {
                remembered = State::Name;
                state = State::Escape;
            } else if (c == ' ') {
                // A blank ends the name without a colon: an empty pair.
                g_active->namePosition = 0;
                return accept();
            } else if (c == '\n') {
                drop_name(g_active->lineCounter - 1); // the line feed was counted
                g_active->namePosition = 0;
                state = State::Start;
            } else if (is_name_character(c)) {
                append_name(static_cast<char>(c));
            }
            break;

        case State::BeforeValue:
            if (c == '!') {
                remembered = State::BeforeValue;
                state = State::Comment;
            } else if (c == '\\') {
                remembered = State::BeforeValue;
                state = State::Escape;
            } else if (c == '\n') {
                return accept();
            } else if (!is_white_space(c)) {
                append_value(static_cast<char>(c));
                state = State::Value;
            }
            break;

        case State::Value:
            if (c == '\n')
                return accept();
            if (c == '!') {
                remembered = State::Accept;
                state = State::Comment;
            } else if (c == '\\') {
                remembered = State::Value;
                state = State::Escape;
            } else {
                append_value(static_cast<char>(c));
            }
            break;

        case State::Comment:
            if (c == '\n') {
                if (remembered == State::Accept)
                    return accept();
                state = remembered;
            }
            break;

        case State::Escape:
            if (c == '\\' && (remembered == State::BeforeValue || remembered == State::Value)) {
                append_value('\\');
                state = State::Value;
            } else {
                state = remembered;
            }
            break;

        case State::Accept:
            return accept();
        }
    }
}

} // namespace

CD_default_file_s* default_files() { return g_defaultFiles; }

void read_plain_lines_whole(bool whole) { g_plainLines = whole; }

void set_dropped_text_observer(DroppedTextObserver observer, void* context)
{
    g_legacy.droppedObserver = observer;
    g_legacy.droppedContext = context;
}

namespace {

void start(ReaderState& state, FILE* stream)
{
    state.lineCounter = 1;
    state.recordedLine = 1;
    state.namePosition = 0;
    state.name[0] = '\0';
    state.valueLength = 0;
    state.inputStream = stream;
    state.inputPosition = state.inputEnd = 0;
    SM_free(state.value);
    state.value = nullptr;
    state.valueCapacity = 0;
    Reading reading(state);
    grow_value();
    state.value[0] = '\0';
}

void stop(ReaderState& state)
{
    state.inputStream = nullptr;
    state.inputPosition = state.inputEnd = 0;
    SM_free(state.value);
    state.value = nullptr;
    state.valueCapacity = 0;
    state.valueLength = 0;
}

// The next pair of `state`'s stream; false at its end.
bool next_pair(ReaderState& state, FILE* stream, char** name, char** value)
{
    Reading reading(state);
    if (!read_pair(stream))
        return no_pair(name, value);
    *name = state.name;
    *value = state.value;
    return true;
}

} // namespace

FILE* open_defaults_file(const char* path)
{
    if (path == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    // Opening without blocking keeps a FIFO from holding the caller; only a
    // regular file is read.
    int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(descriptor);
        errno = error;
        return nullptr;
    }
    int flags = fcntl(descriptor, F_GETFL);
    if (flags >= 0)
        fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    FILE* stream = fdopen(descriptor, "r");
    if (stream == nullptr) {
        // The file is there and readable: only memory is missing.
        ::close(descriptor);
        ERROR_raise(__FILE__, __LINE__, SOLRA_ERROR_NO_MEMORY, "out of memory opening %s", path);
    }
    return stream;
}

PairReader::PairReader(FILE* stream, DroppedTextObserver observer, void* context) : stream_(stream)
{
    try {
        // Not value-initialised: that would fill the whole input block with
        // zeros, a page of fresh memory at a time, before any of it is read.
        state_ = std::make_unique_for_overwrite<ReaderState>();
        state_->droppedObserver = observer;
        state_->droppedContext = context;
        start(*state_, stream);
    } catch (...) {
        if (state_)
            stop(*state_);
        if (stream_ != nullptr)
            std::fclose(stream_); // owned from the start, however the start ends
        throw;
    }
}

PairReader::~PairReader()
{
    stop(*state_);
    if (stream_ != nullptr)
        std::fclose(stream_);
}

bool PairReader::next(char** name, char** value) { return next_pair(*state_, stream_, name, value); }

int PairReader::line() const { return visible_line(state_->recordedLine); }

void PairReader::start_counting_at(int64_t line) { state_->lineCounter = line; }

} // namespace prefbase::engine

using namespace prefbase::engine;

extern "C" {

PREFBASE_API void cdUIgetDefaultFileInfo(CD_default_file_s* files)
{
    if (files == nullptr)
        return;
    std::memcpy(files, g_defaultFiles, sizeof g_defaultFiles);
}

PREFBASE_API void cdUIgetFileNames(CD_default_file_s* files)
{
    if (files == nullptr)
        return;
    for (int i = 0; i < CD_DEFAULT_FILE_COUNT; ++i) {
        CD_default_file_s& file = files[i];
        file.envVariable[sizeof file.envVariable - 1] = '\0';
        const char* path = ENV_translate_variable(file.envVariable);
        size_t length = path ? std::strlen(path) : 0;
        if (length == 0 || length >= sizeof file.path) {
            file.path[0] = '\0'; // unset, or too long to hold whole
            continue;
        }
        std::memcpy(file.path, path, length + 1);
    }
}

PREFBASE_API bool cdUIopenDatabase(const char* path, FILE** stream)
{
    if (stream == nullptr)
        return false;
    *stream = open_defaults_file(path);
    if (*stream == nullptr)
        return false;
    start(g_legacy, *stream);
    return true;
}

PREFBASE_API bool cdUIgetNameValue(FILE* stream, char** name, char** value)
{
    if (name == nullptr || value == nullptr)
        return false;
    if (stream == nullptr || g_legacy.value == nullptr)
        return no_pair(name, value);
    try {
        return next_pair(g_legacy, stream, name, value);
    } catch (...) {
        cdUIcloseDatabase(stream);
        throw;
    }
}

PREFBASE_API int cdUIgetLineNumber(void) { return visible_line(g_legacy.recordedLine); }

PREFBASE_API void cdUIcloseDatabase(FILE* stream)
{
    if (stream != nullptr)
        std::fclose(stream);
    stop(g_legacy);
}

} // extern "C"
