/*
 * Turns numbers into read-out text through std::to_chars, whose shortest fixed form does not
 * depend on the regional settings.
 */
#include "number_text.h"

#include <charconv>

namespace tk {

std::wstring NumberText(float value) {
    if (value == 0) value = 0;  // no "-0"
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    std::wstring text(digits, result.ptr);
    // For example 2.5 gives " 2.5", while -2.5 stays "-2.5".
    if (text.front() != L'-') text.insert(text.begin(), L' ');
    return text;
}

std::wstring WholeNumberText(int value) { return std::to_wstring(value); }

}  // namespace tk
