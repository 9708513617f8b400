// Every test of every test binary starts from the state of a fresh process: before each
// test a listener puts back the environment variables and the file-creation mask the
// binary started with and calls the reset of every module with process-wide state.
// A new module with such state adds its reset to Reset_Process_State.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "base/base_helpers.h"
#include "base/component_files.h"
#include "widgets/control_word_file.h"
#include "base/memory.h"
#include "base/position_backup.h"
#include "base/run_mode.h"
#include "base/safe_save.h"
#include "base/versioned_file.h"
#include "environment/export_blocks.h"
#include "base/small_services.h"
#include "environment/component_selection.h"
#include "environment/force_selection.h"
#include "environment/output_options_sheet.h"
#include "environment/tool_start.h"
#include "environment/user_remarks.h"
#include "pages/fastener_page.h"
#include "pages/page_states.h"
#include "pages/joint_page_state.h"
#include "pages/joint_parameter_page.h"
#include "profile/profile_manager.h"
#include "profile/profile_dialog.h"
#include "pages/plate_pages.h"
#include "pages/profile_transfer.h"
#include "pages/single_check_pages.h"
#include "material/steel_grade_page.h"
#include "environment/screen_effects.h"
#include "widgets/world_draw.h"
#include "widgets/grade_lists.h"
#include "material/material_pages.h"
#include "widgets/palettes.h"
#include "fastener/bolt_group.h"
#include "joint/joint_library_mode.h"
#include "screen/cover_plate_plan.h"
#include "screen/joint_preview.h"
#include "joint/joint_text.h"
#include "joint/load_pages.h"
#include "jointcheck/calc_model.h"
#include "jointcheck/cut_forces.h"
#include "jointcheck/frame_corner_model.h"
#include "jointcheck/splice_check.h"
#include "component/result_memory.h"
#include "resistance/component_method.h"
#include "resistance/kept_setups.h"
#include "resistance/lever_arm.h"
#include "frame/catalogue.h"
#include "frame/connection_selection.h"
#include "frame/finish_dialog.h"
#include "frame/main_pages.h"
#include "frame/page_items.h"
#include "frame/transfer_export.h"
#include "frame/computation.h"
#include "frame/program.h"
#include "material/nad_selection.h"
#include "material/alu_grades.h"
#include "material/ec3_grades.h"
#include "material/ec3_parameter_print.h"
#include "material/ec3_parameter_sheet.h"
#include "material/nad_block_pages.h"
#include "material/nad_en1990_print.h"
#include "material/nad_en1992_print.h"
#include "material/nad_en1992_sheet.h"
#include "material/nad_tables.h"
#include "material/rebar_dialog.h"
#include "widgets/dialog_helpers.h"
#include "material/nad_designations.h"
#include "material/nad_record.h"
#include "material/rc_material.h"
#include "material/steel_grades.h"
#include "oli/diagrams.h"
#include "oli/graphic_block.h"
#include "oli/graphic_value.h"
#include "oli/headings.h"
#include "oli/list_file.h"
#include "oli/output_options.h"
#include "oli/literature.h"
#include "oli/load_table_print.h"
#include "oli/paragraph.h"
#include "oli/result_marks.h"
#include "oli/table_cells.h"
#include "oli/table_writer.h"
#include "oli/text_blocks.h"
#include "oli/version_text.h"
#include "profile/member_section.h"
#include "profile/profile_section_values.h"
#include "section/section_cache.h"
#include "member/check_section_build.h"
#include "section/check_section_tables.h"
#include "member/check_descriptions.h"
#include "member/check_settings.h"
#include "member/member_check.h"
#include "member/section_check.h"
#include "profile/import_geometry.h"
#include "profile/import_print.h"
#include "member/profile_handover.h"
#include "profile/section_regions.h"
#include "profile/section_sketch.h"
#include "profile/section_import.h"
#include "resistance/row_resistance.h"
#include "platform/recording.h"
#include "platform/local_time.h"
#include "profile/profile_catalogue.h"
#include "profile/profile_keys.h"
#include "profile/profile_table.h"
#include "profile/profile_text.h"
#include "section/dwqb_model.h"
#include "section/mask_eval.h"
#include "section/mask_state.h"
#include "section/dwqb_switches.h"
#include "drawing/component_sketch.h"
#include "drawing/joint_drawing.h"
#include "drawing/sketch_frame.h"
#include "sketch/fastener_pictures.h"
#include "profile/profile_sketch.h"
#include "widgets/screen_colours.h"
#include "oli/sketch_palette.h"
#include "tests/support/fresh_process.h"
#include "widgets/icon_bar.h"
#include "widgets/message.h"
#include "widgets/message_window.h"
#include "widgets/multiline_field.h"
#include "widgets/factor_head.h"
#include "widgets/hints_page.h"
#include "widgets/hover_buttons.h"
#include "widgets/page.h"
#include "widgets/progress.h"
#include "widgets/busy_animation.h"
#include "widgets/page_colour.h"
#include "widgets/page_frame.h"
#include "widgets/page_units.h"
#include "widgets/prop_sheet.h"
#include "widgets/table_grid.h"
#include "widgets/view_area.h"
#include "widgets/view_draw.h"

// Puts every test on the same footing through static initialisers that run before main. The first
// ones copy the environment and the file-creation mask into constants, and the last one appends a
// listener to GoogleTest. At each test start the listener restores the environment and the mask
// from those copies, then calls Reset_Process_State, which goes through the modules one by one.
// Objects of one source file are initialised in the order they are defined, so both copies exist
// before the listener is added.
extern char **environ;

namespace {

// Reads the environment as it is at the moment of the call. The initialiser of start_environment
// calls it once for the copy that is kept, and Restore_Environment calls it again before each test
// to list what is set by then. Names and values are copied into strings, so later setenv and
// unsetenv calls cannot change a map already built. If a name occurs twice, the later entry wins.
std::map<std::string, std::string> Environment_Of_Start(void) {
    std::map<std::string, std::string> variables;
    // A null environ, which clearenv can leave behind, gives an empty map, as does a list that
    // holds only its closing null pointer.
    for (char **entry = environ; entry && *entry; ++entry) {
        // The split is at the first '=', so a value may contain more of them: "A=b=c" gives the
        // name "A" and the value "b=c".
        const char *equals = strchr(*entry, '=');
        // An entry without '=' has no value to restore and is passed over.
        if (equals)
            variables[std::string(*entry, (size_t)(equals - *entry))] = equals + 1;
    }
    return variables;
}

// Taken before main, so before any test has changed a variable.
const std::map<std::string, std::string> start_environment = Environment_Of_Start();
// umask has no form that only reads: each call sets a mask and returns the previous one. So the
// mask is set to 0 to learn the old value, and the second call puts that back at once.
const mode_t start_mask = [] {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}();

// Two passes are needed, since neither start map nor present map alone shows every difference.
// With A=1 and B=2 at the start, a test that sets A=5, unsets B and adds C=3 is undone like this:
// the first pass removes C, the second sets A back to 1 and B to 2. The first pass walks over a
// copied map, so unsetenv may change environ while the loop runs.
void Restore_Environment(void) {
    for (const auto &[name, value] : Environment_Of_Start())
        if (!start_environment.count(name))
            unsetenv(name.c_str());
    // This pass covers variables that were changed as well as those that were removed.
    for (const auto &[name, value] : start_environment) {
        // getenv returns null for a missing variable and "" for one set to nothing, so a variable
        // that started out empty is put back too if a test removed it. The null test must come
        // before the comparison, which reads the characters.
        const char *now = getenv(name.c_str());
        // The last argument 1 makes setenv overwrite; with 0 a variable that a test had changed
        // would keep the changed value.
        if (!now || value != now)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Done without a comparison, as setting the same mask again changes nothing.
    umask(start_mask);
}

// The base class supplies empty handlers for the other events, so only the start of a test is
// handled here. Nothing is put back after a test ends; what the last test leaves stays until the
// process exits.
class Fresh_Process_Listener : public ::testing::EmptyTestEventListener {
    // GoogleTest sends this event before it constructs the fixture, so constructors and SetUp
    // already find the fresh state. SetUpTestSuite runs earlier still, so module state, variables
    // or a mask set there are put back before the suite's first test.
    void OnTestStart(const ::testing::TestInfo &) override {
        // The environment goes first, so that a module reset that reads a variable finds its start
        // value and not one left by the previous test.
        Restore_Environment();
        test_support::Reset_Process_State();
    }
};

// The constant exists only so that its initialiser runs before main, which spares each test binary
// a registration call of its own. Append hands the listener to GoogleTest, which deletes it, so it
// must be created with new and not deleted here.
const bool listener_added = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Process_Listener);
    return true;
}();

} // namespace

namespace test_support {

// Leaves the environment and the mask alone, as only the listener restores those: a test that
// calls this midway keeps the variables it has set. Some resets are followed by a call that
// registers a function or switches something on, and such a call must stay behind the reset of the
// state it sets.
void Reset_Process_State(void) {
    // platform; the tests read the call log and the review canvas, which the program keeps off
    Reset_Platform_State();
    // Both switches are turned on after the platform reset, because a return to the program's
    // start values would leave them off.
    Keep_Platform_Calls(1);
    Keep_Review_Canvas(1);
    // base
    Reset_Allocation_State();
    Reset_Base_Helpers();
    Reset_Component_Files();
    Reset_Position_Backup();
    Reset_Control_Word_Files();
    Reset_Run_Mode();
    Reset_Safe_Save();
    Reset_Versioned_File();
    // widgets
    Reset_Message_Router();
    // Registered anew right after the router's reset, so that each test begins with the router in
    // place.
    Register_Message_Router();
    Reset_View_Areas();
    Reset_View_Drawing();
    Reset_Prop_Sheets();
    Reset_Page_State();
    Reset_Page_Colours();
    Reset_Page_Units();
    Reset_Page_Frame();
    Reset_Factor_Heads();
    Reset_Progress_Boxes();
    Reset_Hints_Page();
    Reset_Hover_Buttons();
    // The program's main does not run in a test binary, so hooks that it would register are set
    // here, as are the sketch drawer and the version text reader further down.
    Set_Selection_Tool_Check(Has_Force_Selection_Tool); // as main registers it
    Reset_Page_Hover();
    Reset_Message_Window();
    Reset_Busy_Animation();
    Reset_Multiline_Fields();
    Reset_Icon_Bar();
    Reset_Table_Grids();
    // environment
    Reset_Small_Services();
    Reset_Tool_Start();
    Reset_Component_Selection();
    Reset_Force_Selection();
    Reset_User_Remarks();
    Reset_Steel_Grade_Page();
    Reset_Plate_Pages();
    Reset_Fastener_Page();
    Reset_Profile_Transfer();
    Reset_Page_States();
    Reset_Joint_Page_State();
    Reset_Joint_Parameter_Page();
    Reset_Single_Check_Pages();
    Reset_Export_Blocks();
    // material
    Reset_NAD_State();
    Reset_NAD_Selection();
    Reset_Standard_Designations();
    Clear_User_Alu_Grades();
    Clear_User_Steel_Grades();
    Reset_EC3_Grades();
    Reset_EC3_Print_Rows();
    Reset_EC0_Sheet();
    Reset_EC3_Parameter_Sheet();
    Reset_NAD_Block_Pages();
    Reset_EC2_Relevance_Flags();
    Reset_EC2_Sheet();
    Reset_Display_Options();
    Reset_Bar_Area_Dialog();
    Reset_Action_Buttons();
    Reset_RC_Material_Store();
    // profile
    Reset_Profile_Text_Notices();
    Reset_Profile_Catalogue();
    Reset_Profile_Manager();
    Reset_Profile_Dialog();
    Reset_Profile_Table();
    Reset_Profile_Key_Table();
    Reset_Section_Import();
    Reset_Import_Geometry();
    Reset_Import_Print();
    Reset_Profile_Handover();
    Reset_Section_Sketch();
    Reset_Section_Regions();
    // member
    Reset_Profile_Section_Values();
    Reset_Member_Section();
    Reset_Section_Cache();
    Reset_Check_Section_Build();
    Reset_Check_Section_Tables();
    Reset_Check_Settings();
    Reset_Member_Check();
    Reset_Section_Check();
    Reset_Check_Descriptions();
    // joint
    Reset_Joint_Text_State();
    Reset_Splice_Check_State();
    // resistance
    Reset_Lever_Arm_Approximation();
    Reset_Component_Defaults_Memory();
    Reset_Component_Result_Memory();
    Reset_Kept_Setups();
    Set_Profile_Values_Memory(0); // off, and the kept profile values go
    // the component sketches through the drawing's sketch frame, as main registers them
    Set_Component_Sketch_Drawer(Draw_Component_Sketch);
    // fastener
    Reset_Bolt_Group_State();
    // section
    Reset_DWQB_Switches();
    Reset_DWQB_Engine();
    Reset_Mask_Settings();
    Reset_Mask_Command();
    // oli
    Reset_Chapter_Headings();
    Reset_Row_Resistance();
    Reset_Diagrams();
    Reset_List_File();
    Reset_Literature();
    Reset_Output_Options_Sheet();
    Reset_Load_Table_Print();
    Reset_Load_Pages();
    Reset_Local_Time();
    Reset_Paragraph_Writer();
    Reset_Graphic_Values();
    Reset_Plot_Writer();
    Reset_Result_Marks();
    Reset_Table_Cells();
    Reset_Table_Writer();
    Reset_Text_Blocks();
    // the version text from the annex's reader, as main registers it
    Set_Version_Text_Reader(Read_Version_File);
    // sketch
    Reset_Sketch_Palette();
    Reset_Screen_Colours();
    Reset_Joint_Library_Mode();
    Reset_Joint_Preview();
    Reset_Cover_Plate_Plan();
    Reset_Profile_Sketch();
    Reset_Fastener_Pictures();
    // drawing
    Reset_Sketch_Frame();
    Reset_Joint_Drawing();
    // frame
    Reset_Catalogue();
    Reset_Connection_Selection();
    Reset_Main_Pages();
    Reset_Page_Items();
    Reset_Finish_Dialog();
    Reset_Transfer_Export();
    Reset_Computation();
    Reset_Program_State();
    // The group headings are only a rough guide: Reset_Grade_Lists stands in this group although
    // the header of that name is in widgets, and Reset_Row_Resistance stands under oli. Search the
    // whole list by name before adding or moving a reset.
    Reset_View_Transform();
    Reset_Screen_Effects();
    Reset_Grade_Lists();
    Reset_Button_Palettes();
    Reset_Material_Pages();
    Reset_Calc_Model();
    Reset_Cut_Forces();
    Reset_Frame_Corner_Model();
}

} // namespace test_support
