/*
 * Feeds the random helpers from one replaceable draw function, held per thread, with the runtime's
 * rand behind it.
 */
#include "engine/particles/NiPSysRandom.h"

#include "platform/crt/Rand.h"

namespace NiPSysRandom {
namespace {

thread_local Source t_pfnSource = nullptr;

}  // namespace

// The pointer is tested at each draw, so a new source takes effect with the very next one.
int Rand() { return t_pfnSource ? t_pfnSource() : crt::rand(); }

float Unit() { return static_cast<float>(Rand()) / static_cast<float>(MAX); }

NiPoint3 SignedCube() {
  const float fX = static_cast<float>(Rand()) * 2.0f / static_cast<float>(MAX) - 1.0f;
  const float fY = static_cast<float>(Rand()) * 2.0f / static_cast<float>(MAX) - 1.0f;
  const float fZ = static_cast<float>(Rand()) * 2.0f / static_cast<float>(MAX) - 1.0f;
  return NiPoint3(fX, fY, fZ);
}

void SetSource(Source pfnSource) { t_pfnSource = pfnSource; }

}  // namespace NiPSysRandom
