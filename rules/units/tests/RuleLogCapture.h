#pragma once
// The table code's log capture, for the rules' tests. Once a capture has
// started the log task, every later record of the test program is written
// into it on the log thread; the program therefore waits at its end until
// all posted records are written, so that no write meets the capture while
// the program exits.
#include <gtest/gtest.h>

#include "rules/tables/TableLog.h"
#include "rules/tables/tests/TableLogCapture.h"

using RuleLogCapture = tabletest::TableLogCapture;

// Waits until every record posted before it is in the capture (records are
// written in the order posted), so that counts are final.
inline bool AwaitRuleLog(const RuleLogCapture& log) {
  tablelog::Post(tablelog::kCautionLog, 0, "AwaitRuleLog", 0, L"all records before are written");
  return log.Saw(L"all records before are written");
}

class RuleLogDrain : public ::testing::Environment {
 public:
  void TearDown() override {
    RuleLogCapture log;
    // Records are written in the order posted.
    tablelog::Post(tablelog::kCautionLog, 0, "RuleLogDrain", 0, L"end of the test program");
    log.Saw(L"end of the test program");
  }
};

inline ::testing::Environment* const kRuleLogDrain = ::testing::AddGlobalTestEnvironment(new RuleLogDrain);
