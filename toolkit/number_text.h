#pragma once

#include <string>

namespace tk {

// A number as the read-outs show it: a blank before values of 0 or more, a minus sign before
// negative ones, "." as the decimal point whatever the regional settings, no decimal point
// for whole numbers, and as few fraction digits as tell the value apart.
std::wstring NumberText(float value);

// A whole number as plain decimal digits, with a minus sign where negative.
std::wstring WholeNumberText(int value);

}  // namespace tk
