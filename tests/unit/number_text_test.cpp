/*
 * Checks that NumberText puts a sign column, a blank or a minus, before the digits, shows a
 * fraction only as far as needed, and writes a point whatever the locale. WholeNumberText gives
 * bare digits.
 */
#include "toolkit/number_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct NumberCase {
    float value;
    const wchar_t* text;
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, BlankOrMinusThenDigits) { EXPECT_EQ(tk::NumberText(GetParam().value), GetParam().text); }

// Negative zero prints as positive zero, and 7.2, which a float cannot hold exactly, still prints
// as 7.2.
INSTANTIATE_TEST_SUITE_P(Coordinates, NumberTextTest,
                         testing::Values(NumberCase{0.0f, L" 0"}, NumberCase{-0.0f, L" 0"}, NumberCase{15.0f, L" 15"},
                                         NumberCase{345.0f, L" 345"}, NumberCase{9375.0f, L" 9375"},
                                         NumberCase{-15.0f, L"-15"}, NumberCase{-0.5f, L"-0.5"},
                                         NumberCase{0.25f, L" 0.25"}, NumberCase{7.2f, L" 7.2"},
                                         NumberCase{-1234.5f, L"-1234.5"}));

TEST(NumberText, DecimalPointIgnoresRegionalSettings) {
    // Two forms of the German locale name are tried; without either the test is skipped, since the
    // decimal point would go untested.
    if (!std::setlocale(LC_ALL, "German_Germany.1252") && !std::setlocale(LC_ALL, "de-DE")) {
        GTEST_SKIP() << "no German locale here";
    }
    EXPECT_EQ(tk::NumberText(2.5f), L" 2.5");
    std::setlocale(LC_ALL, "C");
}

TEST(WholeNumberText, PlainDigits) {
    EXPECT_EQ(tk::WholeNumberText(1), L"1");
    EXPECT_EQ(tk::WholeNumberText(8), L"8");
    EXPECT_EQ(tk::WholeNumberText(18), L"18");
    EXPECT_EQ(tk::WholeNumberText(-3), L"-3");
}

}  // namespace
