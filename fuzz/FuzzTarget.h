#pragma once
// The entry point every fuzz target defines: libFuzzer calls it with each
// input it makes; the replay program calls it with each file of the target's
// corpus and seeds. It returns 0; a fault stops the program through the
// sanitizers.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
