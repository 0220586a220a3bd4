#pragma once
// Keeps the lines the table code posts to the info and caution logs of the
// program's log task, for tests that check what was reported.
#include "rules/tables/TableLog.h"
#include "testing/LogCapture.h"

namespace tabletest {

class TableLogCapture : public vtest::LogCapture {
 public:
  // Lines posted from now on.
  TableLogCapture() : vtest::LogCapture({tablelog::kInfoLog, tablelog::kCautionLog}) {}
};

}  // namespace tabletest
