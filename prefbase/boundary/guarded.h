// The catch between the library and its C callers: runs a piece of the
// library, turns whatever it raises into a code, and keeps the last failure.
#ifndef PREFBASE_BOUNDARY_GUARDED_H
#define PREFBASE_BOUNDARY_GUARDED_H

#include <exception>
#include <new>
#include <string>

#include "prefbase/boundary.h"
#include "prefbase/platform/solra.h"

namespace prefbase::boundary {

// Makes ERROR_decode know the codes the boundary returns; once.
void register_codes();

// Records a failure and returns its code.
int fail(int code, const std::string& message);
// The library's own message of one of its codes.
int fail(int code);

// Runs `body` (which returns PREFBASE_OK or a code of its own) and returns
// its code, or the code of what it raised. A platform error that carries no
// code is still a failure.
template <typename Body> int guarded(Body&& body) noexcept
{
    register_codes();
    try {
        return body();
    } catch (const QKS::Error::Exception& error) {
        return fail(error.askCode() != PREFBASE_OK ? error.askCode() : PREFBASE_ERROR_INTERNAL, error.what());
    } catch (const std::bad_alloc&) {
        return fail(PREFBASE_ERROR_INTERNAL, "out of memory");
    } catch (const std::exception& error) {
        return fail(PREFBASE_ERROR_INTERNAL, error.what());
    } catch (...) {
        return fail(PREFBASE_ERROR_INTERNAL);
    }
}

} // namespace prefbase::boundary

#endif // PREFBASE_BOUNDARY_GUARDED_H
