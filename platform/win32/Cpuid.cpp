#include "platform/win32/Cpuid.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace win32 {

bool Cpuid(uint32_t leaf, CpuidRegisters& registers) {
#if defined(__i386__) || defined(__x86_64__)
  __cpuid(leaf, registers.eax, registers.ebx, registers.ecx, registers.edx);
  return true;
#else
  (void)leaf;
  registers = CpuidRegisters();
  return false;
#endif
}

}  // namespace win32
