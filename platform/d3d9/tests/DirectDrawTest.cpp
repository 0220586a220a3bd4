// DirectDraw 7: the primary driver's object tells the first adapter's video
// memory for every surface kind, and is refused as the machine says.
#include <gtest/gtest.h>

#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirectDraw7.h"

namespace {

class DirectDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { D3D9Machine::Get().Reset(); }
  void TearDown() override { D3D9Machine::Get().Reset(); }
};

TEST_F(DirectDrawTest, ThePrimaryDriverTellsTheAdaptersVideoMemory) {
  D3D9Machine::Get().m_kAdapters.front().uiVideoMemoryMB = 128;
  void* pvDraw = nullptr;
  ASSERT_EQ(DirectDrawCreateEx(nullptr, &pvDraw, IID_IDirectDraw7, nullptr), DD_OK);
  auto* pkDraw = static_cast<IDirectDraw7*>(pvDraw);
  // The three masks get the same answer, the adapter's whole memory: 128 MB is 134217728 bytes,
  // and all of it is told as free.
  for (const uint32_t uiCaps : {0x10007000u, 0x10005000u, 0x10004040u}) {
    DDSCAPS2 kCaps;
    kCaps.dwCaps = uiCaps;
    uint32_t uiTotal = 0;
    uint32_t uiFree = 0;
    EXPECT_EQ(pkDraw->GetAvailableVidMem(&kCaps, &uiTotal, &uiFree), DD_OK);
    EXPECT_EQ(uiTotal, 128u * 1024 * 1024);
    EXPECT_EQ(uiFree, uiTotal);
  }
  EXPECT_EQ(pkDraw->GetAvailableVidMem(nullptr, nullptr, nullptr), DDERR_INVALIDPARAMS);
  // Creation gave out a single reference, so this release brings the count to 0.
  EXPECT_EQ(pkDraw->Release(), 0u);
}

TEST_F(DirectDrawTest, CreationIsRefusedAsTheMachineSays) {
  // Starts non-null so that the first refusal is seen to clear the pointer, not merely to leave it
  // alone.
  void* pvDraw = reinterpret_cast<void*>(1);
  const GUID kOther{1, 2, 3, {4}};
  int iOuter = 0;
  // The driver may be null, which picks the primary one. The interface is dereferenced in the loop
  // and has to point at a GUID in every row.
  struct Case {
    const char* pcWhat;
    const GUID* pkDriver;
    const GUID* pkInterface;
    void* pvOuter;
    HRESULT hr;
  };
  // Each row spoils one argument of an otherwise accepted call, so its result belongs to that
  // argument alone.
  const Case akCases[] = {
      {"another driver", &kOther, &IID_IDirectDraw7, nullptr, DDERR_INVALIDPARAMS},
      {"another interface", nullptr, &kOther, nullptr, DDERR_INVALIDPARAMS},
      {"an outer object", nullptr, &IID_IDirectDraw7, &iOuter, CLASS_E_NOAGGREGATION},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcWhat);
    EXPECT_EQ(DirectDrawCreateEx(kCase.pkDriver, &pvDraw, *kCase.pkInterface, kCase.pvOuter), kCase.hr);
    EXPECT_EQ(pvDraw, nullptr);
  }
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::DirectDrawCreate);
  EXPECT_EQ(DirectDrawCreateEx(nullptr, &pvDraw, IID_IDirectDraw7, nullptr), E_FAIL);
  // The fault was used up by the call before, so this refusal comes from the empty adapter list
  // and has its own code.
  D3D9Machine::Get().m_kAdapters.clear();
  EXPECT_EQ(DirectDrawCreateEx(nullptr, &pvDraw, IID_IDirectDraw7, nullptr), DDERR_NODIRECTDRAWHW);
  EXPECT_EQ(pvDraw, nullptr);
}

}  // namespace
