// Two drawing states compared field by field (their padding bytes are not part of them): the
// names of the fields that differ.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "oli/graphic_block.h"

namespace test_plot_writer {

// The fields are listed by hand, so a member added to Plot_Writer_State needs its own line here,
// or a difference in it goes unnoticed. The result carries its own message: in EXPECT_TRUE a
// failure prints the names.
inline ::testing::AssertionResult Same_Fields(const Plot_Writer_State &a,
                                              const Plot_Writer_State &b) {
    std::string differ;
    // Takes both values by copy, so an array would decay to a pointer and compare by address; such
    // a member needs its own comparison. A NaN counts as different even from itself.
    auto field = [&](const char *name, auto x, auto y) {
        if (!(x == y))
            differ += std::string(differ.empty() ? "" : ", ") + name;
    };
// The name in the message is the member's own spelling, taken from the macro argument.
#define STATE_FIELD(f) field(#f, a.f, b.f)
    STATE_FIELD(block);
    STATE_FIELD(saved_block);
    STATE_FIELD(x_scale);
    STATE_FIELD(y_scale);
    STATE_FIELD(max_scale);
    STATE_FIELD(rotation);
    STATE_FIELD(text_angle);
    STATE_FIELD(angle_sign);
    STATE_FIELD(x_axis_mode);
    STATE_FIELD(y_axis_mode);
    STATE_FIELD(y_reversed);
    STATE_FIELD(y_mirror_sum);
    STATE_FIELD(dimension_alternation);
    STATE_FIELD(dimension_style);
    STATE_FIELD(extent_x_min);
    STATE_FIELD(extent_y_min);
    STATE_FIELD(extent_x_max);
    STATE_FIELD(extent_y_max);
    STATE_FIELD(fill_switch);
    STATE_FIELD(extended_mode);
    STATE_FIELD(line_red);
    STATE_FIELD(line_green);
    STATE_FIELD(line_blue);
    STATE_FIELD(line_lightness);
    STATE_FIELD(fill_red);
    STATE_FIELD(fill_green);
    STATE_FIELD(fill_blue);
    STATE_FIELD(fill_lightness);
    STATE_FIELD(saved_text_angle);
    STATE_FIELD(saved_rotation);
    STATE_FIELD(saved_plot_pen);
    STATE_FIELD(saved_plot_filling);
    STATE_FIELD(saved_plot_linetype);
    STATE_FIELD(saved_plot_font);
    STATE_FIELD(oli_format_number);
    STATE_FIELD(plot);
    STATE_FIELD(plot_unit_factor);
    STATE_FIELD(plot_colour_count);
    STATE_FIELD(plot_pen);
    STATE_FIELD(plot_filling);
    STATE_FIELD(plot_linetype);
    STATE_FIELD(plot_font);
    STATE_FIELD(plot_point_counter);
    STATE_FIELD(plot_entity_counter);
#undef STATE_FIELD
    // Compared as text up to the first zero byte; what lies behind it does not count. strnlen
    // stops at the array's end when there is no zero.
    field("fill_chart_name",
          std::string(a.fill_chart_name, strnlen(a.fill_chart_name, sizeof a.fill_chart_name)),
          std::string(b.fill_chart_name, strnlen(b.fill_chart_name, sizeof b.fill_chart_name)));
    if (differ.empty())
        return ::testing::AssertionSuccess();
    // With x_scale and plot_pen unequal the message ends "x_scale, plot_pen".
    return ::testing::AssertionFailure() << "fields that differ: " << differ;
}

} // namespace test_plot_writer
