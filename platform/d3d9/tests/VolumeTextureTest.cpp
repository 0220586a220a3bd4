/*
 * Covers volume textures from creation to reset: which requests the device's caps allow, how
 * levels shrink, how boxes lock, and what each memory pool permits. A table of requests drives the
 * first test, which makes a new device for each row because the caps in force are those at device
 * creation. The other tests follow textures through locking, copying and Reset, checking pitches
 * and single bytes to show that locks, levels and updates reach the same storage. Default-pool
 * textures have to be let go before a Reset can succeed, so the order of releases matters there.
 */
#include <cstring>
#include <vector>

#include "platform/d3d9/IDirect3DVolume9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

// One creation request with the caps it is made under and the result it should get.
struct VolumeRequestCase {
  const char* pcName;
  uint32_t uiWidth, uiHeight, uiDepth, uiLevels, uiUsage, uiPool;
  D3DFORMAT eFormat;
  uint32_t uiCapsOff;  // texture caps bits taken away
  uint32_t uiCapsOn;   // texture caps bits added
  HRESULT hr;
};

// The longest side sets the number of levels. A 4x4x4 volume has three (4, 2, 1), so four are
// refused; 2x2x8 has four (8, 4, 2, 1), counted from the depth, so four pass and five do not. Zero
// levels, as in the first row, ask for the full chain.
const VolumeRequestCase kVolumeRequests[] = {
    {"plain", 16, 8, 4, 0, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, 0, D3D_OK},
    {"no volume maps", 16, 8, 4, 1, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, D3DPTEXTURECAPS_VOLUMEMAP, 0,
     D3DERR_INVALIDCALL},
    {"render target", 8, 8, 8, 1, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT, D3DFMT_A8R8G8B8, 0, 0, D3DERR_INVALIDCALL},
    {"dynamic managed", 8, 8, 8, 1, D3DUSAGE_DYNAMIC, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, 0, D3DERR_INVALIDCALL},
    {"beyond the extent", 512, 8, 8, 1, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, 0, D3DERR_INVALIDCALL},
    {"powers of two only", 6, 8, 8, 1, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, D3DPTEXTURECAPS_VOLUMEMAP_POW2,
     D3DERR_INVALIDCALL},
    {"levels without mip volumes", 8, 8, 8, 3, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, D3DPTEXTURECAPS_MIPVOLUMEMAP, 0,
     D3DERR_INVALIDCALL},
    {"one level without mip volumes", 8, 8, 8, 1, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, D3DPTEXTURECAPS_MIPVOLUMEMAP,
     0, D3D_OK},
    {"more levels than the chain", 4, 4, 4, 4, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, 0, D3DERR_INVALIDCALL},
    {"the depth sets the chain", 2, 2, 8, 4, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, 0, D3D_OK},
    {"more levels than the depth's chain", 2, 2, 8, 5, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, 0, D3DERR_INVALIDCALL},
    {"depth format", 8, 8, 8, 1, 0, D3DPOOL_MANAGED, D3DFMT_D24S8, 0, 0, D3DERR_INVALIDCALL},
    {"refused format", 8, 8, 8, 1, 0, D3DPOOL_MANAGED, D3DFMT_R5G6B5, 0, 0, D3DERR_INVALIDCALL},
    {"zero depth", 8, 8, 0, 1, 0, D3DPOOL_MANAGED, D3DFMT_A8R8G8B8, 0, 0, D3DERR_INVALIDCALL},
};

using VolumeTextureTest = D3D9DeviceTest;

TEST_F(VolumeTextureTest, RequestsFollowTheCaps) {
  // Only the row named "refused format" uses R5G6B5, so the other rows are not touched by this.
  D3D9Machine::Get().m_kRefusedVolumeFormats.insert(D3DFMT_R5G6B5);
  for (const VolumeRequestCase& kCase : kVolumeRequests) {
    SCOPED_TRACE(kCase.pcName);
    // The device of the fixture or of the row before goes first, since m_pkDevice is overwritten
    // by the creation below.
    m_pkDevice->Release();
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.TextureCaps |= kCase.uiCapsOn;
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.TextureCaps &= ~kCase.uiCapsOff;
    ASSERT_EQ(m_pkD3D->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &m_kParams,
                                    &m_pkDevice),
              D3D_OK);
    // Puts the caps back before the texture is made; the device still judges by those it was
    // created with. This undoing is exact only if uiCapsOn names bits that are normally clear and
    // uiCapsOff bits that are normally set. Otherwise the change would leak into the rows that
    // follow.
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.TextureCaps &= ~kCase.uiCapsOn;
    D3D9Machine::Get().m_kAdapters[0].kHalCaps.TextureCaps |= kCase.uiCapsOff;
    IDirect3DVolumeTexture9* pkTexture = nullptr;
    EXPECT_EQ(m_pkDevice->CreateVolumeTexture(kCase.uiWidth, kCase.uiHeight, kCase.uiDepth, kCase.uiLevels,
                                              kCase.uiUsage, kCase.eFormat, kCase.uiPool, &pkTexture, nullptr),
              kCase.hr);
    // The pointer and the result have to agree: a texture on success, null on refusal.
    EXPECT_EQ(pkTexture != nullptr, kCase.hr == D3D_OK);
    if (pkTexture) pkTexture->Release();
  }
  // Volume formats are refused apart from others: R5G6B5 fails as a volume texture and still
  // passes as a flat one.
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_VOLUMETEXTURE, D3DFMT_R5G6B5),
            D3DERR_NOTAVAILABLE);
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_TEXTURE, D3DFMT_R5G6B5), D3D_OK);

  // This fault brings its own result, so the caller sees E_OUTOFMEMORY where the other armed
  // faults give E_FAIL.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateVolumeTexture, 0, 1, E_OUTOFMEMORY);
  IDirect3DVolumeTexture9* pkTexture = nullptr;
  EXPECT_EQ(m_pkDevice->CreateVolumeTexture(4, 4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkTexture, nullptr),
            E_OUTOFMEMORY);
  EXPECT_EQ(pkTexture, nullptr);
}

TEST_F(VolumeTextureTest, LevelsHalveEverySideAndLockBoxes) {
  IDirect3DVolumeTexture9* pkTexture = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(8, 4, 2, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkTexture, nullptr),
            D3D_OK);
  EXPECT_EQ(pkTexture->GetType(), D3DRTYPE_VOLUMETEXTURE);
  ASSERT_EQ(pkTexture->GetLevelCount(), 4u);  // 8x4x2, 4x2x1, 2x1x1, 1x1x1
  D3DVOLUME_DESC kDesc = {};
  // Sides halve but stop at 1: level 1 of 8x4x2 is 4x2x1, and the depth stays 1 from there on.
  ASSERT_EQ(pkTexture->GetLevelDesc(1, &kDesc), D3D_OK);
  EXPECT_EQ(kDesc.Type, D3DRTYPE_VOLUME);
  EXPECT_EQ(kDesc.Width, 4u);
  EXPECT_EQ(kDesc.Height, 2u);
  EXPECT_EQ(kDesc.Depth, 1u);
  EXPECT_EQ(kDesc.Pool, D3DPOOL_MANAGED);
  EXPECT_EQ(pkTexture->GetLevelDesc(4, &kDesc), D3DERR_INVALIDCALL);
  // Volume levels have no surfaces.
  D3DSURFACE_DESC kSurface = {};
  // The cast reaches the base class's GetLevelDesc, which takes a surface description.
  EXPECT_EQ(static_cast<IDirect3DBaseTexture9*>(pkTexture)->GetLevelDesc(0, &kSurface), D3DERR_INVALIDCALL);

  D3DLOCKED_BOX kWhole = {};
  ASSERT_EQ(pkTexture->LockBox(0, &kWhole, nullptr, 0), D3D_OK);
  // Four bytes a texel: a row of 8 takes 32 bytes, a slice of 4 rows takes 128, and the two slices
  // together make the 256 bytes cleared below.
  EXPECT_EQ(kWhole.RowPitch, 32);
  EXPECT_EQ(kWhole.SlicePitch, 128);
  std::memset(kWhole.pBits, 0, 256);
  D3DLOCKED_BOX kAgain = {};
  // A level holds one lock at a time, and an unlock needs a lock to end. The second of each is
  // refused.
  EXPECT_EQ(pkTexture->LockBox(0, &kAgain, nullptr, 0), D3DERR_INVALIDCALL);
  ASSERT_EQ(pkTexture->UnlockBox(0), D3D_OK);
  EXPECT_EQ(pkTexture->UnlockBox(0), D3DERR_INVALIDCALL);

  // The box's first texel: slice 1, row 1, column 1.
  const D3DBOX kBox = {1, 1, 3, 2, 1, 2};
  D3DLOCKED_BOX kPart = {};
  ASSERT_EQ(pkTexture->LockBox(0, &kPart, &kBox, 0), D3D_OK);
  // One slice, one row and one texel in: 128 + 32 + 4 = 164 bytes. The first lock is long ended,
  // so the comparison also relies on the level's bits staying at the same address between locks.
  EXPECT_EQ(static_cast<uint8_t*>(kPart.pBits) - static_cast<uint8_t*>(kWhole.pBits), 128 + 32 + 4);
  static_cast<uint8_t*>(kPart.pBits)[0] = 0x7E;
  ASSERT_EQ(pkTexture->UnlockBox(0), D3D_OK);
  IDirect3DVolume9* pkLevel = nullptr;
  ASSERT_EQ(pkTexture->GetVolumeLevel(0, &pkLevel), D3D_OK);
  // The byte written through the box is found at the same offset in the level's own storage.
  EXPECT_EQ(pkLevel->Bits()[128 + 32 + 4], 0x7E);

  // Against a level of 8x4x2, the first box ends at column 9, the second takes slice 2 where only
  // 0 and 1 exist, and the third is empty because its left and right are both 2.
  const D3DBOX kOutside[] = {{0, 0, 9, 1, 0, 1}, {0, 0, 1, 1, 2, 3}, {2, 0, 2, 1, 0, 1}};
  for (const D3DBOX& kBad : kOutside) EXPECT_EQ(pkLevel->LockBox(&kPart, &kBad, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(pkLevel->LockBox(&kPart, nullptr, D3DLOCK_DISCARD), D3DERR_INVALIDCALL);  // not dynamic
  EXPECT_EQ(pkLevel->LockBox(&kPart, nullptr, D3DLOCK_NOOVERWRITE), D3DERR_INVALIDCALL);
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::Lock);
  EXPECT_EQ(pkLevel->LockBox(&kPart, nullptr, 0), E_FAIL);
  // A failed lock must not leave the level marked as locked, or later locks would be refused.
  EXPECT_FALSE(pkLevel->IsLocked());
  // The level shares the texture's count: it keeps the texture alive.
  pkTexture->Release();
  D3DVOLUME_DESC kLevelDesc = {};
  EXPECT_EQ(pkLevel->GetDesc(&kLevelDesc), D3D_OK);
  EXPECT_EQ(kLevelDesc.Depth, 2u);
  pkLevel->Release();
}

TEST_F(VolumeTextureTest, BlockCompressedVolumesLockWhole) {
  IDirect3DVolumeTexture9* pkTexture = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(8, 8, 2, 1, 0, D3DFMT_DXT1, D3DPOOL_MANAGED, &pkTexture, nullptr), D3D_OK);
  D3DLOCKED_BOX kLocked = {};
  // This box lies exactly on block edges and is still refused: a compressed volume locks only as a
  // whole.
  const D3DBOX kBox = {0, 0, 4, 4, 0, 1};
  EXPECT_EQ(pkTexture->LockBox(0, &kLocked, &kBox, 0), D3DERR_INVALIDCALL);
  ASSERT_EQ(pkTexture->LockBox(0, &kLocked, nullptr, 0), D3D_OK);
  EXPECT_EQ(kLocked.RowPitch, 2 * 8);       // two blocks of 8 bytes a row
  EXPECT_EQ(kLocked.SlicePitch, 2 * 2 * 8);  // two rows of blocks a slice
  // Each slice of 8x8 texels is 2x2 blocks of 8 bytes, 32 in all, and there are two slices.
  EXPECT_EQ(pkTexture->Volume(0)->ByteSize(), 2u * 32u);
  EXPECT_EQ(pkTexture->UnlockBox(0), D3D_OK);
  pkTexture->Release();
}

TEST_F(VolumeTextureTest, PoolsFollowTheResetAndUpdateRules) {
  IDirect3DVolumeTexture9* pkDefault = nullptr;
  IDirect3DVolumeTexture9* pkManaged = nullptr;
  IDirect3DVolumeTexture9* pkSystem = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(4, 4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &pkDefault, nullptr),
            D3D_OK);
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(4, 4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkManaged, nullptr),
            D3D_OK);
  // Twice the size of the other two, with two levels, so that its level 1 is 4x4x4 and matches
  // them.
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(8, 8, 8, 2, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &pkSystem, nullptr),
            D3D_OK);
  // Default-pool volumes lock only when dynamic.
  D3DLOCKED_BOX kLocked = {};
  EXPECT_EQ(pkDefault->LockBox(0, &kLocked, nullptr, 0), D3DERR_INVALIDCALL);

  // The system-memory level of the same size goes to the device texture.
  ASSERT_EQ(pkSystem->LockBox(1, &kLocked, nullptr, 0), D3D_OK);
  // 4x4x4 texels of 4 bytes are 256 bytes, the whole of level 1.
  std::memset(kLocked.pBits, 0x33, 4 * 4 * 4 * 4);
  ASSERT_EQ(pkSystem->UnlockBox(1), D3D_OK);
  ASSERT_EQ(m_pkDevice->UpdateTexture(pkSystem, pkDefault), D3D_OK);
  // Byte 255 is the last of the level, so the copy went through to the end of the last slice.
  EXPECT_EQ(pkDefault->Volume(0)->Bits()[255], 0x33);
  EXPECT_EQ(Log().Count("UpdateTexture"), 1u);
  EXPECT_EQ(m_pkDevice->UpdateTexture(pkSystem, pkManaged), D3DERR_INVALIDCALL);  // managed destination
  IDirect3DVolumeTexture9* pkFlat = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(4, 4, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &pkFlat, nullptr),
            D3D_OK);
  // The source has levels of 8x8x8 and 4x4x4. Neither is 4x4x1, although width and height agree
  // with the second.
  EXPECT_EQ(m_pkDevice->UpdateTexture(pkSystem, pkFlat), D3DERR_INVALIDCALL);  // no level of that depth
  // Let go here because it is in the default pool and would block the successful reset below.
  pkFlat->Release();

  ASSERT_EQ(pkManaged->LockBox(0, &kLocked, nullptr, 0), D3D_OK);
  static_cast<uint8_t*>(kLocked.pBits)[0] = 0x44;
  ASSERT_EQ(pkManaged->UnlockBox(0), D3D_OK);
  // Refused because pkDefault is still alive. The same call succeeds once it is released, with the
  // managed and system-memory textures still held.
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3DERR_INVALIDCALL);
  pkDefault->Release();
  ASSERT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
  // Both bytes were written before the reset, so they show that managed and system-memory contents
  // outlive it.
  EXPECT_EQ(pkManaged->Volume(0)->Bits()[0], 0x44);
  EXPECT_EQ(pkSystem->Volume(1)->Bits()[0], 0x33);

  // A dynamic default-pool volume may be discarded.
  IDirect3DVolumeTexture9* pkDynamic = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVolumeTexture(4, 4, 4, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &pkDynamic,
                                            nullptr),
            D3D_OK);
  EXPECT_EQ(pkDynamic->LockBox(0, &kLocked, nullptr, D3DLOCK_DISCARD), D3D_OK);
  EXPECT_EQ(pkDynamic->UnlockBox(0), D3D_OK);
  // The device now holds the texture by its binding. After the test drops its own reference, only
  // that binding is left when Reset is called.
  ASSERT_EQ(m_pkDevice->SetTexture(0, pkDynamic), D3D_OK);
  pkDynamic->Release();  // the binding does not block a reset
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
  pkManaged->Release();
  pkSystem->Release();
}

}  // namespace
