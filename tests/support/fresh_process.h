// Test support: the reset every test starts with (fresh_process.cpp runs it before each
// test of every binary); a test may call it again where it needs a fresh start midway.
#pragma once

namespace test_support {

// Every module with process-wide state back to its state at program start.
void Reset_Process_State(void);

} // namespace test_support
