#pragma once
// The mission tests' surroundings: the mission manager installed as the
// program does, the party tests' players "Me" (11...) and "Bryn" (22...),
// a world in the program's world's place that records what the manager
// asks of it, a report port that keeps the chat lines, warnings and sounds,
// and script functions that write down their calls.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "client/features/mission/IMissionWorld.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "testing/TempDir.h"

namespace missiontest {

class WorldRecorder : public IMissionWorld {
 public:
  bool IsLoaded() const override { return loaded; }
  int32_t GetMissionLevel() const override { return level; }
  int32_t GetMapNo() const override { return loaded ? mapNo : 0; }
  bool IsGroundAttr(int32_t iMask) const override { return loaded && (groundAttr & iMask) != 0; }
  bool HasPlayerActor() const override { return actor; }
  bool GetPlayerTriggerType(int32_t& iType) const override {
    iType = standingIn;
    return actor && standingIn >= 0;
  }
  bool HasTriggerOfType(int32_t iType) const override {
    return loaded && std::find(triggerTypes.begin(), triggerTypes.end(), iType) != triggerTypes.end();
  }
  bool GetTriggerPos(const std::string& kName, NiPoint3& kOut) const override;
  bool SelectMiniMap(const char* pcName) override;
  // Slots are numbered from 0, each "id scale loop x,y,z lift/lift".
  int32_t PlaceGroundEffect(const std::string& kId, float fScale, bool bLoop, const NiPoint3& kPos, float fLiftBefore,
                            float fLiftAfter) override;
  void DetachParticle(int32_t iSlot) override { detached.push_back(iSlot); }
  // Each "slot id scale x,y,z lift/lift" with the actor's GUID beside it.
  bool AttachGroundEffectToActor(const Kt::GUID& kActor, int32_t iSlot, const std::string& kId, float fScale,
                                 const NiPoint3& kPos, float fLiftBefore, float fLiftAfter) override;
  void DetachFromActor(const Kt::GUID& kActor, int32_t iSlot) override {
    detachedFrom.push_back(std::to_string(iSlot));
    detachedFromActors.push_back(kActor);
  }
  // Each preview standing 1 above its point; refused when makePreview is
  // false.
  bool AddGuardianPreview(const Kt::GUID& kGuid, int32_t iClassNo, const NiPoint3& kPos, uint8_t byDirection,
                          float fScale, NiPoint3& kStands) override;
  void RemoveObjectOnNextUpdate(const Kt::GUID& kGuid) override { removed.push_back(kGuid); }

  bool loaded = true;
  int32_t level = 0;
  int32_t mapNo = 0;
  int32_t groundAttr = 0;
  bool actor = true;
  // The type of the trigger the actor stands in; -1 for none.
  int32_t standingIn = -1;
  std::vector<int32_t> triggerTypes;
  std::map<std::string, NiPoint3> triggers;
  mutable std::vector<std::string> asked;
  std::vector<std::string> miniMaps;
  std::vector<std::string> placed;
  std::vector<int32_t> detached;
  std::vector<std::string> attached;
  std::vector<Kt::GUID> attachedTo;
  std::vector<std::string> detachedFrom;
  std::vector<Kt::GUID> detachedFromActors;
  bool makePreview = true;
  // "class direction scale" of each preview made, its GUID beside it.
  std::vector<std::string> previews;
  std::vector<Kt::GUID> previewGuids;
  std::vector<Kt::GUID> removed;
};

class ReportRecorder : public nettest::ChatLineRecorder {
 public:
  void PlayUISound(const std::wstring& kId) override { lines.push_back(L"sound " + kId); }
  void AddModeLogMessage(const std::wstring& kText, uint8_t ucMode, bool, bool) override {
    lines.push_back(L"mode " + std::to_wstring(ucMode) + L" " + kText);
  }
};

// A defence mission start: a = 1, b = 0x102, stage 3, d = 4, e = 5,
// f = true, g = 7.
constexpr const char* kStartHex = "01 00 00 00 02 01 00 00 03 00 00 00 04 00 00 00 05 01 07 00 00 00";

// A 32-bit value as little-endian hex, "2C 01 00 00" for 300.
std::string Int32Hex(int32_t iValue);

// The UTF-16 letters of an ASCII text after their 32-bit count, as hex.
std::string WideHex(const std::string& kText);

// Runs a test from a folder beside a "Data" folder that holds the files
// named (paths inside "Data"), so that the client's "../Data/..." paths
// reach them; back in the test's own folder when it goes.
class DataFolder {
 public:
  explicit DataFolder(std::initializer_list<const char*> kFiles);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  bool Moved() const { return m_bMoved; }

 private:
  vtest::TempDir m_kDir;
  std::string m_kPrevious;
  bool m_bMoved = false;
};

class MissionTest : public partytest::PartyTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool Offer(uint16_t usType, const std::string& kHex);
  // The recorded script calls, "Name(arg,arg)" one after another.
  static std::string Calls();
  void PlacePlayer(const NiPoint3& kPos);
  // The strategy-defence level, where the player is on team 1, with the
  // team's points.
  void SetStrategyPoints(int32_t iPoints);

  WorldRecorder world;
  ReportRecorder report;
};

}  // namespace missiontest
