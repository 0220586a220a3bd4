#pragma once
// The GPU program caches a first run of the client opens ("name.cache
// .programcache" makes "name.cache"), one line each:
//
//   cache NiStandardMaterial vertex vs_2_0    # material, vertex|pixel, profile
//
// written by the engine's program cache as a cache file with its header and
// no programs; the client appends the programs it compiles. The made file's
// name must be the one the cache gives itself ("%s_%s_DX9.cache").
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

// target: the made file's path relative to the run folder.
bool BuildDemoProgramCache(const std::string& file, const std::string& target, const std::string& text, Bytes& made,
                           DemoFaults& faults);

}  // namespace demodata
