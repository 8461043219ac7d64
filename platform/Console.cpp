// Text output of a program that has no console of its own.
#include "Console.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>

namespace {

// Whether the stream already goes somewhere: a file, a pipe or a console.
bool Connected(DWORD Which)
{
    const HANDLE handle = GetStdHandle(Which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void UseParentConsole()
{
    const bool out = Connected(STD_OUTPUT_HANDLE), err = Connected(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // A stream that cannot be reopened stays as it was: silent.
    if (!out && std::freopen("CONOUT$", "w", stdout) == nullptr)
        return;
    if (!err)
        (void)std::freopen("CONOUT$", "w", stderr);
}
#else
void UseParentConsole() {}
#endif
