#pragma once
// Object blocks written and read through an object stream without a whole
// file, and whole files saved and loaded again.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/scene/NiNIFStream.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace scenetest {

constexpr uint32_t CURRENT_VERSION = CURRENT;

// Runs a load step of the given file version over the bytes; fails the test
// when the step fails or leaves bytes unread.
template <class Load>
::testing::AssertionResult ReadsWhole(const vtest::Bytes& kBytes, uint32_t uiVersion, Load fnLoad) {
  NiNIFStream kStream;
  kStream.SetFileVersion(uiVersion);
  NiMemoryStream kIn(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  kStream.SetInputStream(&kIn);
  fnLoad(kStream);
  if (kStream.LoadFailed()) return ::testing::AssertionFailure() << kStream.GetLastErrorMessage();
  if (kIn.GetPosition() != kBytes.size()) {
    return ::testing::AssertionFailure() << "read " << kIn.GetPosition() << " of " << kBytes.size() << " bytes";
  }
  return ::testing::AssertionSuccess();
}

inline void Append(vtest::Bytes& kOut, const vtest::Bytes& kMore) {
  kOut.insert(kOut.end(), kMore.begin(), kMore.end());
}

// Saves the object as the top object of a file and loads it again.
inline NiPointer<NiObject> SavedAndLoaded(NiObject* pkObject) { return RoundTrip(pkObject); }

// A stream whose file has one block group, group 1.
class GroupStream : public NiNIFStream {
 public:
  explicit GroupStream(NiBlockGroup* pkGroup) {
    m_kGroups.SetAtGrow(0, nullptr);
    m_kGroups.SetAtGrow(1, pkGroup);
  }
};

// Registers a loader for a test and takes it away again.
class ScopedLoader {
 public:
  ScopedLoader(const char* pcName, NiNIFStream::CreateFunction pfnCreate) : m_pcName(pcName) {
    NiNIFStream::RegisterLoader(pcName, pfnCreate);
  }
  ~ScopedLoader() { NiNIFStream::UnregisterLoader(m_pcName); }
  ScopedLoader(const ScopedLoader&) = delete;
  ScopedLoader& operator=(const ScopedLoader&) = delete;

 private:
  const char* m_pcName;
};

}  // namespace scenetest
