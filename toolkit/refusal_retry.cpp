#include "refusal_retry.h"

namespace tk {
namespace {

constexpr DWORD kPatienceMs = 1000;
constexpr DWORD kPauseMs = 50;

}  // namespace

bool IsRefusal(DWORD error) { return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION; }

DWORD RetryWhileRefused(const std::function<DWORD()>& attempt) {
    // GetTickCount, not GetTickCount64, which Windows XP lacks; a difference of two survives its wrap.
    const DWORD start = GetTickCount();
    DWORD error = attempt();
    while (IsRefusal(error) && GetTickCount() - start < kPatienceMs) {
        Sleep(kPauseMs);
        error = attempt();
    }
    return error;
}

}  // namespace tk
