// Transforming 4096 points and rotating 4096 vectors with the plain routines
// (the baseline) and with the alternative ones the start-up installs on a
// supported processor, in points per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/NiBatchTransform.h"
#include "engine/system/NiTransform.h"

namespace {

// Feeds the same generated points and transform to each routine through a function pointer, so the
// cases differ only in the routine called. The routines are named directly at the registration,
// whatever the start-up has installed.
constexpr uint16_t COUNT = 4096;

struct Data {
  Data() : kIn(COUNT), kOut(COUNT) {
    // Point 10 is (5, 90, -4.5): the coordinates vary in sign and size.
    for (uint16_t i = 0; i < COUNT; ++i) kIn[i] = NiPoint3(i * 0.5f, 100.0f - i, i * 0.25f - 7.0f);
    // The axis has length one: 0.2304 + 0.36 + 0.4096 = 1.
    kTransform.m_Rotate.SetAxisRotation(0.7f, 0.48f, -0.6f, 0.64f);
    kTransform.m_Translate = NiPoint3(3, -4, 5);
    kTransform.m_fScale = 1.5f;
  }
  std::vector<NiPoint3> kIn;
  std::vector<NiPoint3> kOut;
  NiTransform kTransform;
};

void TransformPoints(benchmark::State& kState, NiTransformPointsFunction pfnRoutine) {
  Data kData;
  for (auto _ : kState) {
    pfnRoutine(COUNT, kData.kIn.data(), kData.kOut.data(), kData.kTransform);
    // Together with the clobber this makes the compiler treat the output as read, so the writes
    // can't be dropped.
    benchmark::DoNotOptimize(kData.kOut.data());
    benchmark::ClobberMemory();
  }
  kState.SetItemsProcessed(kState.iterations() * COUNT);
}

void RotateVectors(benchmark::State& kState, NiRotateVectorsFunction pfnRoutine) {
  Data kData;
  for (auto _ : kState) {
    // Takes the rotation alone; translation and scale play no part here.
    pfnRoutine(COUNT, kData.kIn.data(), kData.kOut.data(), kData.kTransform.m_Rotate);
    benchmark::DoNotOptimize(kData.kOut.data());
    benchmark::ClobberMemory();
  }
  kState.SetItemsProcessed(kState.iterations() * COUNT);
}

BENCHMARK_CAPTURE(TransformPoints, Plain, &NiTransformPointsPlain);
BENCHMARK_CAPTURE(TransformPoints, Alternative, &NiTransformPointsAlternative);
BENCHMARK_CAPTURE(RotateVectors, Plain, &NiRotateVectorsPlain);
BENCHMARK_CAPTURE(RotateVectors, Alternative, &NiRotateVectorsAlternative);

}  // namespace
