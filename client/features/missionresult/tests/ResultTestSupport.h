#pragma once
// The result tests' surroundings: the mission tests' players "Me" (11...)
// and "Bryn" (22...) and recording scripts, a world in the program's
// world's place with a settable clock, ground and camera that records the
// sounds played at the player, the result screens installed as the
// program installs them, and the reward cube's model on disk where the
// screens look for it.
#include <string>
#include <vector>

#include "client/app/QdShutDownRegistry.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/features/missionresult/IResultWorld.h"
#include "engine/scene/NiCamera.h"

namespace resulttest {

class ResultWorldRecorder : public IResultWorld {
 public:
  bool IsLoaded() const override { return loaded; }
  float GetAccumTime() const override { return now; }
  bool IsGroundAttr(int32_t iMask) const override { return loaded && (groundAttr & iMask) != 0; }
  NiCamera* GetCamera() const override { return camera; }
  void SetCameraResultMode(bool bOn) override { resultMode.push_back(bOn); }
  void FadeFocusFilter(float fFromAlpha, float fToAlpha, float fSeconds) override {
    filterFades.push_back({fFromAlpha, fToAlpha, fSeconds});
  }
  bool PlaySoundAtPlayer(const std::string& kId) override;
  NiPointer<NiAVObject> CreateEffect(const std::string& kId, float fScale) override;

  bool loaded = true;
  float now = 0.0f;
  int32_t groundAttr = 0;
  bool hasPlayer = true;
  NiPointer<NiCamera> camera = new NiCamera;
  std::vector<bool> resultMode;
  struct FilterFade {
    float from, to, seconds;
  };
  std::vector<FilterFade> filterFades;
  std::vector<std::string> sounds;
  std::vector<std::string> effects;
};

// The reward cube's model under the run folder's parent, the tests running
// in the run folder from the first call on, as the program's data lies.
void PrepareCubeModel();

// A member record of a boss result for the GUID byte: values 1 to 6, the
// one-letter name, no bonus items, bonus value 0.
std::string BossMemberHex(const char* guidByte, char nameLetter);

class ResultTest : public missiontest::MissionTest {
 protected:
  // The installation's ports, slots, registrations and shut-down work, put
  // back as they were even after a failed assertion.
  ProgramInstallScope installScope;
  QdShutDownRegistry savedShutDown = QdShutDownRegistry::Instance();

  void SetUp() override;
  void TearDown() override;

  // The packet as the dispatcher gets it, type first.
  bool Dispatch(const std::string& kHex);
  // The sent packets as hex, one after another.
  static std::vector<std::string> SentHex();

  ResultWorldRecorder resultWorld;
};

}  // namespace resulttest
