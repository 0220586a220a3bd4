#pragma once
// The processor identification instruction.
#include <cstdint>

namespace win32 {

struct CpuidRegisters {
  uint32_t eax = 0;
  uint32_t ebx = 0;
  uint32_t ecx = 0;
  uint32_t edx = 0;
};

// The registers the instruction leaves for a leaf; false on a processor
// without it, where Windows would raise an illegal-instruction fault.
bool Cpuid(uint32_t leaf, CpuidRegisters& registers);

}  // namespace win32
