/*
 * Asks the processor for its kind through CPUID, once, and keeps the answer and its feature word
 * in globals for later calls.
 */
#include "engine/scene/NiProcessorDetection.h"

#include "engine/scene/NiNIFStream.h"
#include "platform/win32/Cpuid.h"

namespace {

constexpr uint32_t EXTENDED_LEAVES = 0x80000000u;
constexpr uint32_t EXTENDED_FEATURES = 0x80000001u;
constexpr uint32_t FEATURES = 1;
// The first extended query returns the highest extended leaf in eax; a clear top bit means there
// are none.
constexpr uint32_t HAS_EXTENDED_LEAVES = 0x80000000u;
constexpr uint32_t FEATURE_3DNOW = 1u << 31;
constexpr uint32_t FEATURE_MMX = 1u << 23;
constexpr uint32_t FEATURE_CMOV = 1u << 15;
constexpr uint32_t FEATURE_SSE = 1u << 25;

// Indexed by NiProcessorKind, so the order must follow that enum's values.
const char* const g_apcNames[] = {"Unsupported processor", "Pentium",     "Pentium with MMX", "Pentium Pro",
                                  "Pentium II",            "Pentium III", "3DNow-compatible"};

bool g_bDetected = false;
NiProcessorKind g_eKind = NI_PROCESSOR_UNSUPPORTED;
uint32_t g_uiFeatures = 0;

// For example, bits 15 and 23 set with bit 25 clear give Pentium II.
NiProcessorKind KindOfFeatures(uint32_t uiFeatures) {
  bool bCmov = (uiFeatures & FEATURE_CMOV) != 0;
  if (!(uiFeatures & FEATURE_MMX)) return bCmov ? NI_PROCESSOR_PENTIUM_PRO : NI_PROCESSOR_PENTIUM;
  if (!bCmov) return NI_PROCESSOR_PENTIUM_MMX;
  return (uiFeatures & FEATURE_SSE) ? NI_PROCESSOR_PENTIUM_III : NI_PROCESSOR_PENTIUM_II;
}

}  // namespace

NiProcessorKind NiClassifyProcessor(NiCpuidFunction pfnCpuid, uint32_t& uiFeatures) {
  win32::CpuidRegisters kRegisters;
  if (!pfnCpuid(EXTENDED_LEAVES, kRegisters)) return NI_PROCESSOR_UNSUPPORTED;
  if (kRegisters.eax & HAS_EXTENDED_LEAVES) {
    // A fault here only means no extended features.
    if (pfnCpuid(EXTENDED_FEATURES, kRegisters)) {
      // Kept only for a 3DNow processor; otherwise the word from leaf 1 replaces it, so read the
      // bits according to the kind.
      uiFeatures = kRegisters.edx;
      if (kRegisters.edx & FEATURE_3DNOW) return NI_PROCESSOR_3DNOW;
    }
  }
  if (!pfnCpuid(FEATURES, kRegisters)) return NI_PROCESSOR_UNSUPPORTED;
  uiFeatures = kRegisters.edx;
  return KindOfFeatures(kRegisters.edx);
}

NiProcessorKind NiDetectProcessor() {
  if (g_bDetected) return g_eKind;
  // Set before the work, so a nested call returns at once instead of starting again.
  g_bDetected = true;
  NiNIFStream::ReportWarning(
      "Deduduru WARNING: Processor detection code: benign first-chance exception possible\n");
  g_eKind = NiClassifyProcessor(&win32::Cpuid, g_uiFeatures);
  return g_eKind;
}

const char* NiGetProcessorName() { return g_apcNames[NiDetectProcessor()]; }

// Does not start detection: the result is 0 until NiDetectProcessor has run.
uint32_t NiGetProcessorFeatures() { return g_uiFeatures; }
