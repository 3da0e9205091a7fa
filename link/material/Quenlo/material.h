#pragma once

// The exercise on common Internet programs.
namespace material {

inline constexpr wchar_t kWindowCaption[] = L"网络应用";
inline constexpr wchar_t kFrameCaption[] = L"Quenlo";
inline constexpr wchar_t kResultFileName[] = L"Quenlo图.jpg";

}  // namespace material
