/*
 * Checks how the model stores what it is given: nodes and lines are added by id, a line looks up
 * its end nodes and takes its plate data, and the filled definition refers to nodes by their place
 * in its table. The records, status, definition and values are state shared by the whole process,
 * so a test that needs a blank model in midstream calls Reset_DWQB_Section itself. Other tests
 * make allocations fail on request, compare and copy section keys, and follow the provider hook
 * through a table of callbacks that log their calls.
 */
#include <cstring>

#include "section_fixture.h"

namespace {

using Model = Engine_Test;

TEST_F(Model, Reset_Gives_A_Blank_Definition_And_Zero_Values) {
    // Both globals are dirtied first, so a reset that left them alone would fail below.
    DWQB_Definition.flags = 0x1234;
    DWQB_Values.value[5] = 3;
    DWQB_Section_Values *values = Reset_DWQB_Section();
    EXPECT_EQ(values, &DWQB_Values);
    // A blank name is one space, not an empty string.
    EXPECT_STREQ(DWQB_Definition.name, " ");
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(DWQB_Definition.header[i], -1);
    EXPECT_EQ(DWQB_Definition.flags, 0);
    EXPECT_EQ(DWQB_Definition.n_lines, 0);
    EXPECT_EQ(DWQB_Definition.n_nodes, 0);
    EXPECT_EQ(DWQB_Definition.n_cells, 0);
    for (double v : values->value)
        EXPECT_EQ(v, 0);
}

// The nodes (0, 0) and (3, 4) give a length of 5, and the end thicknesses 1 and 2 a mean of 1.5.
// Length and nodes are set as soon as the line is added, while its outline segments stay marked
// unset.
TEST_F(Model, Line_Takes_Its_Plate_Data_And_Finds_Its_Nodes) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 3, 4);
    Line_Plate_Data p = {1, 2, 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    DWQB_Line *l = Add_DWQB_Line(7, 0, 1, 2, &p);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->start->id, 1);
    EXPECT_EQ(l->end->id, 2);
    EXPECT_EQ(l->start->line_count, 1);
    EXPECT_DOUBLE_EQ(l->mean_thickness, 1.5);
    EXPECT_EQ(l->rot_start, 0.1);
    EXPECT_EQ(l->rot_end, 0.2);
    EXPECT_EQ(l->r_left_start, 0.3);
    EXPECT_EQ(l->r_right_start, 0.4);
    EXPECT_EQ(l->r_left_end, 0.5);
    EXPECT_EQ(l->r_right_end, 0.6);
    EXPECT_DOUBLE_EQ(l->geometry.length, 5);
    for (const DWQB_Outline_Segment &s : l->segments)
        EXPECT_EQ(s.flags, DWQB_SEG_UNSET);
    EXPECT_EQ(Get_DWQB_Status(), 0);
    // A null record: all zero.
    DWQB_Line *z = Add_DWQB_Line(8, 1, 2, 1, nullptr);
    EXPECT_EQ(z->mean_thickness, 0);
    EXPECT_EQ(Get_DWQB_Line_Kind(z), 1);
    EXPECT_EQ(Get_DWQB_Line_Kind(nullptr), 0);
}

TEST_F(Model, Duplicate_Node_Ids_Attach_To_The_Later_Node) {
    DWQB_Node *a = Add_DWQB_Node(1, 0, 0);
    DWQB_Node *b = Add_DWQB_Node(1, 5, 0);
    Add_DWQB_Node(2, 0, 5);
    DWQB_Line *l = Add_DWQB_Line_Uniform(1, 1, 2, 1);
    EXPECT_EQ(l->start, b);
    // The line is counted at both nodes with id 1 although its start points to b alone. A node's
    // line_count can therefore exceed the number of lines that point to it.
    EXPECT_EQ(a->line_count, 1);
    EXPECT_EQ(b->line_count, 1);
}

// The line is still created, with a null end. Code that walks the lines has to check the status or
// the pointer before using an end node.
TEST_F(Model, Unknown_End_Node_Sets_Status_6_Until_Reset) {
    Add_DWQB_Node(1, 0, 0);
    DWQB_Line *l = Add_DWQB_Line_Uniform(1, 1, 2, 1);
    EXPECT_EQ(l->end, nullptr);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_UNKNOWN_NODE);
    Reset_DWQB_Section();
    EXPECT_EQ(Get_DWQB_Status(), 0);
}

// New records take the place of the old ones in the same order, without another allocation. A node
// or line pointer kept across a reset therefore refers to whatever is added next.
TEST_F(Model, Reset_Recycles_The_Records) {
    DWQB_Node *n1 = Add_DWQB_Node(1, 0, 0);
    DWQB_Node *n2 = Add_DWQB_Node(2, 1, 0);
    DWQB_Line *l1 = Add_DWQB_Line_Uniform(1, 1, 2, 1);
    int calls = _DWQB_Allocation_Calls();
    Reset_DWQB_Section();
    EXPECT_EQ(Get_DWQB_First_Node(), nullptr);
    EXPECT_EQ(Get_DWQB_First_Line(), nullptr);
    EXPECT_EQ(Find_DWQB_Line(1), nullptr);
    DWQB_Node *m1 = Add_DWQB_Node(5, 0, 0);
    DWQB_Node *m2 = Add_DWQB_Node(6, 0, 0);
    DWQB_Line *k1 = Add_DWQB_Line_Uniform(3, 5, 6, 1);
    EXPECT_EQ(m1, n1);
    EXPECT_EQ(m2, n2);
    EXPECT_EQ(k1, l1);
    // The record had a count of 1 before the reset; a count carried over would give 2 here.
    EXPECT_EQ(m1->line_count, 1);
    EXPECT_EQ(_DWQB_Allocation_Calls(), calls);
}

TEST_F(Model, Find_Line_Remembers_The_Last_Hit) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    DWQB_Line *a = Add_DWQB_Line_Uniform(10, 1, 2, 1);
    DWQB_Line *b = Add_DWQB_Line_Uniform(20, 2, 1, 1);
    EXPECT_EQ(Find_DWQB_Line(20), b);
    EXPECT_EQ(Find_DWQB_Line(20), b);
    // The line remembered from the lookup of 20 must not answer for another id.
    EXPECT_EQ(Find_DWQB_Line(10), a);
    EXPECT_EQ(Find_DWQB_Line(30), nullptr);
    EXPECT_EQ(Find_DWQB_Line_Outline(20), b->segments);
    EXPECT_EQ(Find_DWQB_Line_Outline(31), nullptr);
}

// The node and line tables hold 100 entries; more are counted, never written.
TEST_F(Model, Definition_Holds_At_Most_100_Nodes_And_Lines) {
    struct Case {
        int nodes, lines;
        int n_nodes, n_lines, result;
    };
    // Too many nodes end the filling before the lines: 101 nodes with 100 lines leave n_lines at
    // 0, although 100 lines would fit. With 101 lines the first 100 stay in the table and the
    // result is still 1.
    const Case cases[] = {
        {100, 99, 100, 99, 0}, {101, 0, 100, 0, 1}, {101, 100, 100, 0, 1}, {100, 101, 100, 100, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodes << " nodes, " << c.lines << " lines");
        Reset_DWQB_Section();
        for (int i = 0; i < c.nodes; i++)
            Add_DWQB_Node(i + 1, i, -i);
        for (int i = 0; i < c.lines; i++)
            Add_DWQB_Line_Uniform(1000 + i, i % c.nodes + 1, (i + 1) % c.nodes + 1, 0.5);
        EXPECT_EQ(Fill_DWQB_Section_Definition(), c.result);
        EXPECT_EQ(DWQB_Definition.n_nodes, c.n_nodes);
        EXPECT_EQ(DWQB_Definition.n_lines, c.n_lines);
    }
    // A full table of 100 and 100.
    Reset_DWQB_Section();
    for (int i = 0; i < 100; i++)
        Add_DWQB_Node(i + 1, i * 0.5, 1);
    for (int i = 0; i < 100; i++)
        Add_DWQB_Line_Uniform(i + 1, i + 1, (i + 1) % 100 + 1, 0.25);
    EXPECT_EQ(Fill_DWQB_Section_Definition(), 0);
    EXPECT_EQ(DWQB_Definition.n_nodes, 100);
    EXPECT_EQ(DWQB_Definition.n_lines, 100);
    EXPECT_EQ(DWQB_Definition.node_id[99], 100);
    EXPECT_EQ(DWQB_Definition.node_y[99], 49.5f);
    // The definition holds table places, not ids. The last line runs from id 100 to id (99 + 1) %
    // 100 + 1 = 1, which are places 99 and 0.
    EXPECT_EQ(DWQB_Definition.line_start[99], 99);
    EXPECT_EQ(DWQB_Definition.line_end[99], 0);
    EXPECT_EQ(DWQB_Definition.line_t[0], 0.25f);
}

TEST_F(Model, Definition_Marks_Missing_Nodes) {
    Add_DWQB_Node(1, 0, 0);
    std::string out = Console_Of([] { Add_DWQB_Line_Uniform(1, 1, 9, 1); });
    EXPECT_EQ(out, "");
    // The result is 0 even with an end missing; the -1 in the table is what shows it.
    EXPECT_EQ(Fill_DWQB_Section_Definition(), 0);
    EXPECT_EQ(DWQB_Definition.line_start[0], 0);
    EXPECT_EQ(DWQB_Definition.line_end[0], -1);
}

// Node and line records the model cannot obtain end the program: the member
// check relies on Add_DWQB_Node always succeeding.
TEST_F(Model, Failed_Record_Allocation_Ends_The_Program) {
    // EXPECT_EXIT runs its block in a child process, so neither the exit nor the requested failure
    // reaches the tests that follow. The exit code is 0, so the code alone does not reveal the
    // failure.
    EXPECT_EXIT(
        {
            _DWQB_Fail_Allocation(1);
            Add_DWQB_Node(1, 0, 0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            Add_DWQB_Node(1, 0, 0);
            _DWQB_Fail_Allocation(1);
            Add_DWQB_Line_Uniform(1, 1, 1, 1);
        },
        testing::ExitedWithCode(0), "");
}

// Zeroing the record first leaves capacity and the unset key bytes equal in every key built here.
// The data pointer is the caller's own array, so these keys are not to be freed.
DWQB_Section_Key Key(int first, unsigned char byte, int length, unsigned char *data) {
    DWQB_Section_Key k;
    memset(&k, 0, sizeof k);
    k.first = first;
    k.key_data[10] = byte;
    k.data_length = length;
    k.data = data;
    return k;
}

TEST_F(Model, Keys_Compare_By_Head_Then_Data) {
    unsigned char d1[3] = {1, 2, 3}, d2[3] = {1, 2, 4};
    DWQB_Section_Key a = Key(1, 5, 0, nullptr), b = Key(1, 5, 0, d1);
    EXPECT_EQ(Compare_DWQB_Section_Key(&a, &a), 0);
    EXPECT_EQ(Compare_DWQB_Section_Key(&a, &b), 0); // no data: the head alone
    EXPECT_EQ(Compare_DWQB_Section_Key(nullptr, nullptr), 0);
    EXPECT_LT(Compare_DWQB_Section_Key(nullptr, &a), 0);
    EXPECT_GT(Compare_DWQB_Section_Key(&a, nullptr), 0);
    DWQB_Section_Key c = Key(1, 6, 0, nullptr);
    EXPECT_LT(Compare_DWQB_Section_Key(&a, &c), 0);
    DWQB_Section_Key e = Key(1, 5, 3, d1), f = Key(1, 5, 3, d2), g = Key(1, 5, 3, nullptr);
    EXPECT_LT(Compare_DWQB_Section_Key(&e, &f), 0);
    // A length of 3 with null data sorts before the same head with real data.
    EXPECT_LT(Compare_DWQB_Section_Key(&g, &e), 0);
    EXPECT_GT(Compare_DWQB_Section_Key(&e, &g), 0);
}

TEST_F(Model, Key_Copy_Grows_Its_Data_And_Reports_A_Failure) {
    unsigned char d[4] = {9, 8, 7, 6};
    DWQB_Section_Key from = Key(42, 3, 4, d);
    DWQB_Section_Key to = Key(0, 0, 0, nullptr);
    EXPECT_EQ(Copy_DWQB_Section_Key(&to, &from), 1);
    EXPECT_EQ(to.capacity, 4);
    EXPECT_NE(to.data, d);
    EXPECT_EQ(Compare_DWQB_Section_Key(&to, &from), 0);
    EXPECT_EQ(Copy_DWQB_Section_Key(nullptr, &from), 0);
    EXPECT_EQ(Copy_DWQB_Section_Key(&to, nullptr), 0);

    unsigned char big[8] = {};
    DWQB_Section_Key bigger = Key(42, 3, 8, big);
    _DWQB_Fail_Allocation(1);
    // Eight bytes exceed the capacity of 4, so the copy has to allocate and fails. The target
    // keeps its old capacity but holds no data, and can still be freed.
    EXPECT_EQ(Copy_DWQB_Section_Key(&to, &bigger), 0);
    EXPECT_EQ(to.data_length, 0);
    EXPECT_EQ(to.capacity, 4);
    Free_DWQB_Section_Key(&to);
}

struct Provider_Log {
    int creates = 0, releases = 0;
    void *last_released = nullptr;
    bool fail = false;
    double last_key = 0;
    int calls = 0;
};
Provider_Log provider_log;
int handle_storage[8];

void *Create(const double *key, void *user) {
    Provider_Log *log = (Provider_Log *)user;
    // Counted before the failure is decided, so refused requests show in creates too. The count
    // also picks the slot, which gives successive requests different handles.
    log->creates++;
    log->last_key = *key;
    return log->fail ? nullptr : &handle_storage[log->creates % 8];
}
void Release(void *handle, void *user) {
    Provider_Log *log = (Provider_Log *)user;
    log->releases++;
    log->last_released = handle;
}
int Call(void *, void *, void *, void *, void *, void *a6, void *user) {
    ((Provider_Log *)user)->calls++;
    // The two results show whether the last argument came through the hook.
    return a6 ? 17 : 3;
}

TEST_F(Model, Provider_Hook_Without_A_Table) {
    DWQB_Full_Values_Switch = 1;
    double key = 1.5;
    EXPECT_EQ(Get_DWQB_Provider_Handle(&key), nullptr);
    EXPECT_EQ(Get_DWQB_Current_Provider_Handle(), nullptr);
    EXPECT_EQ(Call_DWQB_Provider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Get_DWQB_Provider_Ops(), nullptr);
}

TEST_F(Model, Provider_Hook_Creates_Once_Per_Key) {
    provider_log = Provider_Log();
    // The hook keeps the address of this local table, so the test must take it out again before
    // returning.
    DWQB_Provider_Ops ops = {Create, Call, Release, &provider_log};
    EXPECT_EQ(Set_DWQB_Provider_Ops(&ops), nullptr);
    EXPECT_EQ(Get_DWQB_Provider_Ops(), &ops);
    double key = 2.0;
    // Off while neither the switch nor the outline flag is set.
    EXPECT_EQ(Get_DWQB_Provider_Handle(&key), nullptr);
    EXPECT_EQ(provider_log.creates, 0);
    DWQB_Definition.flags = DWQB_DEF_OUTLINE_PATH;
    EXPECT_EQ(Get_DWQB_Provider_Handle(nullptr), nullptr);
    void *h = Get_DWQB_Provider_Handle(&key);
    EXPECT_NE(h, nullptr);
    // Keys this close count as the same, so no second handle is created.
    double same = 2.0 + 5e-9;
    EXPECT_EQ(Get_DWQB_Provider_Handle(&same), h);
    EXPECT_EQ(Get_DWQB_Current_Provider_Handle(), h);
    EXPECT_EQ(provider_log.creates, 1);
    // A changed key releases the old handle.
    double other = 3.0;
    void *h2 = Get_DWQB_Provider_Handle(&other);
    EXPECT_EQ(provider_log.releases, 1);
    EXPECT_EQ(provider_log.last_released, h);
    EXPECT_EQ(provider_log.last_key, 3.0);
    EXPECT_NE(h2, nullptr);
    // A failed request is remembered until the key changes.
    provider_log.fail = true;
    double failing = 4.0;
    EXPECT_EQ(Get_DWQB_Provider_Handle(&failing), nullptr);
    EXPECT_EQ(Get_DWQB_Provider_Handle(&failing), nullptr);
    // Keys 2.0, 3.0 and 4.0 make three requests; the repeated 4.0 does not reach Create.
    EXPECT_EQ(provider_log.creates, 3);
    EXPECT_EQ(Get_DWQB_Current_Provider_Handle(), nullptr);
    provider_log.fail = false;
    // Key 3.0 had a handle earlier, but it was not kept, so this is a fourth request.
    EXPECT_NE(Get_DWQB_Provider_Handle(&other), nullptr);
    EXPECT_EQ(provider_log.creates, 4);
    int marker = 0;
    EXPECT_EQ(Call_DWQB_Provider(nullptr, nullptr, nullptr, nullptr, nullptr, &marker), 17);
    EXPECT_EQ(provider_log.calls, 1);
    // A reset of the section releases the handle and clears the failure.
    int releases = provider_log.releases;
    Reset_DWQB_Section();
    EXPECT_EQ(provider_log.releases, releases + 1);
    EXPECT_EQ(Set_DWQB_Provider_Ops(nullptr), &ops);
}

} // namespace
