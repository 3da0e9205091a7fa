/*
 * Feeds PlaceWithin a table of window and work-area rectangles and checks the rectangle it
 * returns. A window that fits is unchanged; one that overhangs is shifted left or up just far
 * enough to end at the right or bottom edge. One too big is held at the left or top edge, and bars
 * or second screens show as work areas that do not start at 0.
 */
#include "toolkit/window_place.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

struct Case {
    const char* what;
    RECT window;
    RECT workArea;
    RECT placed;
};

// RECT has no operator==, so a tuple of its four edges lets EXPECT_EQ compare rectangles and print
// them on failure.
std::tuple<LONG, LONG, LONG, LONG> Tie(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

class PlaceWithin : public testing::TestWithParam<Case> {};

TEST_P(PlaceWithin, MovesLeftAndUpJustEnoughAndNeverPastTheCorner) {
    const Case& c = GetParam();
    // In the third case the window is 875 wide against a right edge of 1024, giving a left of 1024
    // − 875 = 149. In the sixth, 875 is wider than 800, so the left edge goes to 0 and the right
    // to 875, past the work area.
    EXPECT_EQ(Tie(tk::PlaceWithin(c.window, c.workArea)), Tie(c.placed)) << c.what;
}

// Windows of 875 x 555 (a client area of 869 x 526 with its frame) and 773 x 642.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceWithin,
    testing::Values(
        Case{"fits: stays at its design place", {339, 162, 1214, 717}, {0, 0, 1280, 1024}, {339, 162, 1214, 717}},
        Case{"touches the right and bottom edges: stays", {405, 213, 1280, 768}, {0, 0, 1280, 768},
             {405, 213, 1280, 768}},
        Case{"too far right: moves left only", {339, 162, 1214, 717}, {0, 0, 1024, 768}, {149, 162, 1024, 717}},
        Case{"too low: moves up only", {12, 37, 785, 679}, {0, 0, 1024, 660}, {12, 18, 785, 660}},
        Case{"too far right and low: moves both ways", {339, 162, 1214, 717}, {0, 0, 1024, 600},
             {149, 45, 1024, 600}},
        Case{"wider than the work area: its left edge at the work area's", {339, 162, 1214, 717},
             {0, 0, 800, 768}, {0, 162, 875, 717}},
        Case{"taller than the work area: its top edge at the work area's", {12, 37, 785, 679}, {0, 0, 1024, 500},
             {12, 0, 785, 642}},
        Case{"a bar along the top: moves down below it", {12, 37, 785, 679}, {0, 40, 1280, 1024},
             {12, 40, 785, 682}},
        Case{"a bar along the left: moves right beside it", {12, 37, 785, 679}, {60, 0, 1280, 1024},
             {60, 37, 833, 679}},
        Case{"a second screen right of the main one", {1300, 100, 2175, 655}, {1280, 0, 2304, 768},
             {1300, 100, 2175, 655}},
        Case{"off a second screen's right edge", {1900, 100, 2775, 655}, {1280, 0, 2304, 768},
             {1429, 100, 2304, 655}}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

}  // namespace
