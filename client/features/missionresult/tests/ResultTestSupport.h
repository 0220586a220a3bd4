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
#include "client/uiscript/QdUIScriptServices.h"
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
  void RemoveGradeMonsters(int32_t iGrade) override { removedGrades.push_back(iGrade); }
  void CloseTextBalloons() override { ++balloonCloses; }
  void EnableTextBalloons(bool bOn) override { balloonsOn.push_back(bOn); }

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
  std::vector<int32_t> removedGrades;
  int32_t balloonCloses = 0;
  std::vector<bool> balloonsOn;
};

// The reward cube's model under the run folder's parent, the tests running
// in the run folder from the first call on, as the program's data lies.
void PrepareCubeModel();

// A boss member's six values 1 to 6 (level 6) and its one-letter name.
std::string BossValuesAndNameHex(char nameLetter);
// A member record of a boss result for the GUID byte: values 1 to 6, the
// one-letter name, no bonus items, bonus value 0.
std::string BossMemberHex(const char* guidByte, char nameLetter);

// The mission screen's forms with every window their fillers and the
// sequence write, read once into the program's window manager.
bool ParseMissionForms();
// A mission member record: GUID byte, level and score as hex, the name as
// its count and letters; member byte 1, grade 2, no items.
std::string MissionMemberHex(const char* pcGuid, const char* pcLevel, const char* pcNameHex, const char* pcScore);
// "Me" (11..., level 10, score 50), "Bryn" (22..., 5, 30), "Cai" (33..., 0, 20).
std::string ThreeMembersHex();
// A full mission result (type 13411, kind 1) for mission 7, level range 2:
// the four head values (result kind, ., clear time, extra item) as hex, the
// members, hit count -12, bonus experience 50, the total score, the
// ranking GUID, position and memo permission (null, 2 and 0 when empty), counts (1, 0) and (2, 0, 0, 0), the mission type,
// coins 7 and 0x80000000, and one ranking entry: 3,723,000 ms, 900 points,
// "Ann", memo "hi", level 42, class 3.
std::string FullMissionResultHex(const std::string& kMembers, const char* pcCount, const char* pcType,
                                 const char* pcHeads = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                                 const char* pcTotal = "b5 04 00 00", const std::string& kRanking = "");

// Every item has an icon (its number as the handle) while one lives.
class IconServices : public QdUIScriptServices {
 public:
  IconServices() { SetUIScriptServices(this); }
  ~IconServices() override { SetUIScriptServices(nullptr); }
  bool ItemIconImage(int32_t iItemNo, XUI::ResourceHandle& kImage, XUI::SUVInfo& kCells) override {
    kImage = static_cast<XUI::ResourceHandle>(iItemNo);
    kCells = XUI::SUVInfo();
    return true;
  }
};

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

// A mission ground, the player "Me" alive and the mission forms in the
// program's window manager; the screen, its result and the windows are put
// back after each test.
class MissionScreenTest : public ResultTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace resulttest
