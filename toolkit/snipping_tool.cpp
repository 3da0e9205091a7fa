/*
 * Decides whether the print-screen key opens the snipping tool, first from the user's keyboard
 * setting in the registry and, where that cannot be read, from the Windows build number.
 */
#include "snipping_tool.h"

#include <windows.h>

#include <optional>

#include "windows_build.h"

namespace tk {
namespace {

constexpr DWORD kFirstWindows11Build = 22000;

// The user's setting, where there is one that can be read as a number.
std::optional<bool> SnippingToolSetting() {
    HKEY keyboard = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Keyboard", 0, KEY_QUERY_VALUE, &keyboard) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LONG read = RegQueryValueExW(keyboard, L"PrintScreenKeyForSnippingEnabled", nullptr, &type,
                                       reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(keyboard);
    // Only a four-byte DWORD counts; a missing value or one of any other type or size is taken as
    // no setting.
    if (read != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return std::nullopt;
    return value != 0;
}

}  // namespace

bool PrintScreenKeyOpensSnippingTool() {
    const auto setting = SnippingToolSetting();
    // With no readable setting, builds from kFirstWindows11Build on count as opening the tool.
    return setting ? *setting : WindowsBuildNumber() >= kFirstWindows11Build;
}

}  // namespace tk
