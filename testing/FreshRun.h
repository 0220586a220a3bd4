#pragma once
// Program-wide objects are made once a process and the engine's seconds
// count from its first reading: a test whose checks need them new runs again
// in a fresh run of the test program, alone, with its set-up, tear-down and
// leak check, so it holds alone, after other tests and on every repeat.
//
//   TEST_F(Suite, Name) {
//     if (!vtest::InFreshRun()) return;
//     ... the checks ...
//   }
namespace vtest {

// In the test program's own run: runs the current test in a fresh run,
// fails the test with that run's output when it fails, and answers false.
// In the fresh run: true, and the test goes on.
bool InFreshRun();

}  // namespace vtest
