#pragma once
// Drives the stream steps of single portal-library objects over bytes, with
// a table of other objects their link ids name.
#include <cstdint>
#include <map>

#include "engine/scene/NiNIFStream.h"
#include "testing/Fixture.h"

namespace portaltest {

using LinkTable = std::map<uint32_t, NiObject*>;

struct StepResult {
  uint32_t uiConsumed = 0;
  bool bFailed = false;
};

// Load, link and post-link steps of the object over the bytes.
StepResult LoadSteps(NiObject& kObject, uint32_t uiVersion, const vtest::Bytes& kBytes,
                     const LinkTable& kTable = LinkTable());
// The bytes of the object's save step, the table's objects saved by their ids.
vtest::Bytes SaveStep(NiObject& kObject, const LinkTable& kTable = LinkTable());
vtest::Bytes Concat(vtest::Bytes kA, const vtest::Bytes& kB);

}  // namespace portaltest
