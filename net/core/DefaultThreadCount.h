#pragma once
#include <cstdint>

namespace Tesk {

// Twice the processor count plus one: the default number of proactor threads
// and workers.
uint32_t DefaultThreadCount();

}  // namespace Tesk
