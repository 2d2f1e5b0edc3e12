// The catch between the library and its C callers: runs a piece of the
// library, turns whatever it raises into a code, and keeps the last failure.
#ifndef PREFBASE_BOUNDARY_GUARDED_H
#define PREFBASE_BOUNDARY_GUARDED_H

#include <cerrno>
#include <exception>
#include <new>
#include <string>

#include "prefbase/boundary.h"
#include "prefbase/platform/solra.h"

namespace prefbase::boundary {

// Makes ERROR_decode know the codes the boundary returns. Raises when the
// platform cannot take them (out of memory); a later call tries again.
void register_codes();

// Records a failure and returns its code.
int fail(int code, const std::string& message);
// The library's own message of one of its codes.
int fail(int code);
// The same from a handler: keeps as much of the message as memory allows
// and never raises.
int record_failure(int code, const char* message) noexcept;

// The code a caller gets for a raised platform error: the platform's own
// out-of-memory code becomes the boundary's, so that callers meet one.
constexpr int boundary_code(int raised)
{
    if (raised == SOLRA_ERROR_NO_MEMORY)
        return PREFBASE_ERROR_OUT_OF_MEMORY;
    return raised != PREFBASE_OK ? raised : PREFBASE_ERROR_INTERNAL;
}

// Every function that a C caller may call runs its body through this: it
// returns the body's code (PREFBASE_OK or one of its own), or the code of
// whatever the body raised, allocation failure included. A platform error
// that carries no code is still a failure. Nothing escapes.
template <typename Body> int guarded(Body&& body) noexcept
{
    try {
        register_codes();
        return body();
    } catch (const QKS::Error::Exception& error) {
        return record_failure(boundary_code(error.askCode()), error.what());
    } catch (const std::bad_alloc&) {
        return record_failure(PREFBASE_ERROR_OUT_OF_MEMORY, "out of memory");
    } catch (const std::exception& error) {
        return record_failure(PREFBASE_ERROR_INTERNAL, error.what());
    } catch (...) {
        return record_failure(PREFBASE_ERROR_INTERNAL, "an unexpected failure inside the defaults library");
    }
}

// The same for a function that answers an errno value: ENOMEM when memory
// ran out, EIO for any other failure it raised.
template <typename Body> int guarded_errno(Body&& body) noexcept
{
    int answer = EIO;
    int code = guarded([&] {
        answer = body();
        return PREFBASE_OK;
    });
    return code == PREFBASE_ERROR_OUT_OF_MEMORY ? ENOMEM : answer;
}

// The same for a function whose answer is no code: `fallback` when the body
// raises, the failure recorded as above.
template <typename Result, typename Body> Result guarded_value(Result fallback, Body&& body) noexcept
{
    Result answer = fallback;
    guarded([&] {
        answer = body();
        return PREFBASE_OK;
    });
    return answer;
}

} // namespace prefbase::boundary

#endif // PREFBASE_BOUNDARY_GUARDED_H
