// A device made with D3DCREATE_MULTITHREADED while threads use it at once,
// as the program's loading and deleting workers do beside its frames.
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

class DeviceThreadsTest : public D3D9DeviceTest {
 protected:
  DeviceThreadsTest() { m_uiBehaviour |= D3DCREATE_MULTITHREADED; }
};

constexpr int kTexturesPerWorker = 400;

// One worker's loads: a default-pool dynamic texture made, filled and let
// go again, over and over.
void MakeAndDropTextures(IDirect3DDevice9* pkDevice, std::atomic<int>& kFailures) {
  for (int i = 0; i < kTexturesPerWorker; ++i) {
    IDirect3DTexture9* pkTexture = nullptr;
    if (pkDevice->CreateTexture(4, 4, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &pkTexture, nullptr) !=
        D3D_OK) {
      ++kFailures;
      continue;
    }
    D3DLOCKED_RECT kLocked = {};
    if (pkTexture->LockRect(0, &kLocked, nullptr, 0) == D3D_OK) {
      std::memset(kLocked.pBits, 0x7F, 16 * 4);
      pkTexture->UnlockRect(0);
    }
    pkTexture->Release();
  }
}

// The device's list of live resources stays whole: once every texture is
// let go again none blocks a reset (a released one left in the list would
// be read after its deletion), and the backend heard every creation.
TEST_F(DeviceThreadsTest, TexturesMadeAndLetGoOnWorkersBesideFramesLeaveTheDeviceAsBefore) {
  std::atomic<int> kFailures{0};
  std::atomic<int> kRunning{2};
  std::vector<std::thread> kWorkers;
  for (int i = 0; i < 2; ++i) {
    kWorkers.emplace_back([this, &kFailures, &kRunning] {
      MakeAndDropTextures(m_pkDevice, kFailures);
      --kRunning;
    });
  }
  // The frames: a buffer of the frame made and dropped, a present walking
  // the list.
  while (kRunning > 0) {
    IDirect3DVertexBuffer9* pkBuffer = nullptr;
    ASSERT_EQ(m_pkDevice->CreateVertexBuffer(48, D3DUSAGE_WRITEONLY, D3DFVF_XYZ, D3DPOOL_MANAGED, &pkBuffer, nullptr),
              D3D_OK);
    EXPECT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    pkBuffer->Release();
  }
  for (std::thread& kWorker : kWorkers) kWorker.join();
  EXPECT_EQ(kFailures.load(), 0);
  EXPECT_EQ(Log().Count("CreateTexture"), 2u * kTexturesPerWorker);
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
}

// References of one texture taken and dropped on two threads at once.
TEST_F(DeviceThreadsTest, ReferencesTakenAndDroppedOnTwoThreadsKeepTheCount) {
  IDirect3DTexture9* pkTexture = nullptr;
  ASSERT_EQ(m_pkDevice->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkTexture, nullptr), D3D_OK);
  const auto kHolder = [pkTexture] {
    for (int i = 0; i < 20000; ++i) {
      pkTexture->AddRef();
      pkTexture->Release();
    }
  };
  std::thread kFirst(kHolder);
  std::thread kSecond(kHolder);
  kFirst.join();
  kSecond.join();
  EXPECT_EQ(pkTexture->AddRef(), 2u);
  EXPECT_EQ(pkTexture->Release(), 1u);
  EXPECT_EQ(pkTexture->Release(), 0u);
}

}  // namespace
