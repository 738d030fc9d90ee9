#include "platform/sdl/alsa_quiet.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace rinkside::sdl {

#if defined(__linux__)

namespace {

extern "C" {
// The shape of ALSA's error handler: file, line, function, error, format.
using AlsaErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

static void dropAlsaError(const char *, int, const char *, int, const char *, ...) {}
}

} // namespace

void quietAlsa() {
    // The same library SDL loads: the handler holds for SDL's use of it.
    // It stays loaded, so the handler is never lost with an unload.
    static void *alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr)
        return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&dropAlsaError);
}

#else

void quietAlsa() {}

#endif

} // namespace rinkside::sdl
