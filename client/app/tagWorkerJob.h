#pragma once
// A load job for a worker group: what the worker that posted it needs to
// find and load one resource. The XML loader sets the kind, the path and the
// name (which carries the XML id).
#include <cstdint>
#include <string>

struct tagWorkerJob {
  uint32_t uiID = 0;
  uint8_t byFlag = 0;
  float fValue = 0.0f;
  int32_t iKind = 0;
  std::string kPath;
  std::string kName;
};
