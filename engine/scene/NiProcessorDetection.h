#pragma once
// Detection of the processor kind, which chooses the batch transform
// routines.
#include <cstdint>

namespace win32 {
struct CpuidRegisters;
}  // namespace win32

enum NiProcessorKind : uint32_t {
  NI_PROCESSOR_UNSUPPORTED = 0,
  NI_PROCESSOR_PENTIUM = 1,
  NI_PROCESSOR_PENTIUM_MMX = 2,
  NI_PROCESSOR_PENTIUM_PRO = 3,
  NI_PROCESSOR_PENTIUM_II = 4,
  NI_PROCESSOR_PENTIUM_III = 5,
  NI_PROCESSOR_3DNOW = 6
};

// Runs the identification at most once per process (warning that a fault
// may be raised on the way) and returns the kind.
NiProcessorKind NiDetectProcessor();
// The kind's name, detecting first when not yet done.
const char* NiGetProcessorName();
// The feature word of the last identification leaf read (0 before).
uint32_t NiGetProcessorFeatures();

// The kind the identification leaves give; pfnCpuid answers false where the
// instruction faults.
using NiCpuidFunction = bool (*)(uint32_t uiLeaf, win32::CpuidRegisters& kRegisters);
NiProcessorKind NiClassifyProcessor(NiCpuidFunction pfnCpuid, uint32_t& uiFeatures);
