#include "windows_build.h"

namespace tk {
namespace {

// RtlGetVersion fills an OSVERSIONINFOW and gives an NTSTATUS (0: success).
using VersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

}  // namespace

DWORD WindowsBuildNumber() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const FARPROC found = ntdll ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
    if (!found) return 0;
    const auto getVersion = reinterpret_cast<VersionFunction>(reinterpret_cast<void (*)()>(found));
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    return getVersion(&version) == 0 ? version.dwBuildNumber : 0;
}

}  // namespace tk
