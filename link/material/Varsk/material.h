#pragma once

// The exercise on network hardware.
namespace material {

inline constexpr wchar_t kWindowCaption[] = L"ADSL连接图";
inline constexpr wchar_t kFrameCaption[] = L"网络操作";
inline constexpr wchar_t kResultFileName[] = L"Varsk图.jpg";

}  // namespace material
