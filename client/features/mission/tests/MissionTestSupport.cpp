/*
 * Records what the mission manager asks of the world and sets up the shared state its tests run
 * in. The recorder answers from values a test sets and turns each placement into a line of text to
 * compare. The fixture starts scripting, replaces the scripts' entry points by recording ones and
 * gives the manager its world; its teardown undoes these hooks, since they are global and would
 * outlast the test. Packets are handed straight to the manager, not through the dispatcher.
 */
#include "client/features/mission/tests/MissionTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/mission/MissionInstall.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/missionresult/IDefenceStagePort.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/ActionSeams.h"

namespace missiontest {

namespace {

// Replaces six global script functions by ones that append their name and arguments to calls,
// without a separator between calls. Counting with select('#', ...) keeps nil arguments, which the
// length of a table could drop.
constexpr const char* kRecordingScripts =
    "calls = '' "
    "local function record(name, ...) local parts = {} "
    "  for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end "
    "  calls = calls .. name .. '(' .. table.concat(parts, ',') .. ')' end "
    "for _, name in ipairs({'Start_Defence_Mission', 'Start_Defence_Wave', 'End_Defence_Mission', "
    "  'Set_Defence_Timer', 'Add_Defence_Time', 'CallMissionStart'}) do "
    "  _G[name] = function(...) record(name, ...) end end";

}  // namespace

bool WorldRecorder::GetTriggerPos(const std::string& kName, NiPoint3& kOut) const {
  // Noted before the lookup, so names the world doesn't know are recorded too.
  asked.push_back(kName);
  const auto kIt = triggers.find(kName);
  if (kIt == triggers.end()) return false;
  kOut = kIt->second;
  return true;
}

bool WorldRecorder::SelectMiniMap(const char* pcName) {
  miniMaps.emplace_back(pcName);
  return true;
}

// Returns the index of the new line as the handle, so the first effect gets 0. %g drops trailing
// zeros: scale 1.5, looping, at 1, 2, 3 reads "1.5 1 1,2,3" after the id.
int32_t WorldRecorder::PlaceGroundEffect(const std::string& kId, float fScale, bool bLoop, const NiPoint3& kPos,
                                         float fLiftBefore, float fLiftAfter) {
  char acLine[160];
  std::snprintf(acLine, sizeof(acLine), "%s %g %d %g,%g,%g %g/%g", kId.c_str(), fScale, bLoop ? 1 : 0, kPos.x, kPos.y,
                kPos.z, fLiftBefore, fLiftAfter);
  placed.emplace_back(acLine);
  return static_cast<int32_t>(placed.size()) - 1;
}

bool WorldRecorder::AttachGroundEffectToActor(const Kt::GUID& kActor, int32_t iSlot, const std::string& kId,
                                              float fScale, const NiPoint3& kPos, float fLiftBefore, float fLiftAfter) {
  char acLine[160];
  std::snprintf(acLine, sizeof(acLine), "%d %s %g %g,%g,%g %g/%g", iSlot, kId.c_str(), fScale, kPos.x, kPos.y, kPos.z,
                fLiftBefore, fLiftAfter);
  attached.emplace_back(acLine);
  attachedTo.push_back(kActor);
  return true;
}

bool WorldRecorder::AddGuardianPreview(const Kt::GUID& kGuid, int32_t iClassNo, const NiPoint3& kPos,
                                       uint8_t byDirection, float fScale, NiPoint3& kStands) {
  if (!makePreview) return false;
  char acLine[64];
  std::snprintf(acLine, sizeof(acLine), "%d %d %g", iClassNo, byDirection, fScale);
  previews.emplace_back(acLine);
  previewGuids.push_back(kGuid);
  // One unit above the requested point, so a test can tell the place the world answered from the
  // place it was asked for.
  kStands = kPos + NiPoint3(0.0f, 0.0f, 1.0f);
  return true;
}

// Writes the files under Data and then enters a bin folder beside it. The old directory is read
// before the change, as it could not be found afterwards, and is kept only if every step worked.
DataFolder::DataFolder(std::initializer_list<const char*> kFiles) {
  for (const char* pcFile : kFiles) vtest::WriteFile(m_kDir / (std::string("Data/") + pcFile), "picture");
  char acPrevious[4096];
  m_bMoved = ::mkdir((m_kDir / "bin").c_str(), 0755) == 0 && ::getcwd(acPrevious, sizeof(acPrevious)) != nullptr &&
             ::chdir((m_kDir / "bin").c_str()) == 0;
  if (m_bMoved) m_kPrevious = acPrevious;
}

DataFolder::~DataFolder() {
  if (m_bMoved && ::chdir(m_kPrevious.c_str()) != 0) std::perror("chdir");
}

// Writes the lowest byte first: 30 becomes "1E 00 00 00". The unsigned copy keeps the shifts free
// of sign bits, so -1 gives four FF.
std::string Int32Hex(int32_t iValue) {
  const auto uiValue = static_cast<uint32_t>(iValue);
  char acHex[16];
  std::snprintf(acHex, sizeof(acHex), "%02X %02X %02X %02X", uiValue & 0xFF, (uiValue >> 8) & 0xFF,
                (uiValue >> 16) & 0xFF, uiValue >> 24);
  return acHex;
}

// Gives a four-byte length and two bytes per letter: "AB" becomes "02 00 00 00 41 00 42 00 ". The
// closing space lets callers append more bytes directly. Only plain ASCII of at most 255 letters
// fits, because the length is written as a single byte.
std::string WideHex(const std::string& kText) {
  char acCount[16];
  std::snprintf(acCount, sizeof(acCount), "%02X 00 00 00 ", static_cast<unsigned>(kText.size()));
  std::string kOut = acCount;
  for (char c : kText) {
    char acLetter[8];
    std::snprintf(acLetter, sizeof(acLetter), "%02X 00 ", static_cast<unsigned>(c));
    kOut += acLetter;
  }
  return kOut;
}

void MissionTest::SetUp() {
  PartyTest::SetUp();
  InstallMission();
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  // Needs the script state that Init has just made, and overrides whatever functions of these
  // names it already holds.
  ASSERT_EQ(Run(kRecordingScripts), "");
  Ports().report = &report;
  QdMissionMgr::SetWorld(&world);
  QdMissionMgr::Instance().Clear();
}

void MissionTest::TearDown() {
  QdMissionMgr::Instance().Clear();
  // The zone markers and the install light outlive a reset: a marking of no
  // points and the light's leave put out what the test left.
  QdMissionMgr::Instance().ShowFreeInstallPoints();
  QdMissionMgr::Instance().HideInstallLight();
  QdMissionMgr::Instance().SetLevel6QuestNo({});
  QdMissionMgr::Instance().SetLevel7QuestNo({});
  // The world is a member of this fixture, so the manager must let go of it before the fixture
  // ends, but only after the markers and the light above are put out.
  QdMissionMgr::SetWorld(nullptr);
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::DefenceMode, nullptr);
  ActionSeams::Get().defenceStage = nullptr;
  SetDefenceStagePort(nullptr);
  FeaturePorts().missions = nullptr;
  QdClientUIScriptServices::InstallMissionNumber(nullptr);
  QdClientUIScriptServices::InstallDefenceStageCashItem(nullptr);
  Ports().report = nullptr;
  QdScripting::Terminate();
  PartyTest::TearDown();
}

bool MissionTest::Offer(uint16_t usType, const std::string& kHex) {
  Kt::Stream kPacket = friendtest::Packet(kHex);
  return QdMissionMgr::Instance().ProcessDefencePacket(usType, kPacket);
}

std::string MissionTest::Calls() { return friendtest::ScriptGlobal("calls"); }

// Sets the level first and then offers a notice whose last number is the points. The assertion
// leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
void MissionTest::SetStrategyPoints(int32_t iPoints) {
  world.level = QdMissionMgr::kStrategyDefenceLevel;
  ASSERT_TRUE(Offer(13495, "01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 " + Int32Hex(iPoints)));
}

void MissionTest::PlacePlayer(const NiPoint3& kPos) {
  NiAVObject& kNode = *me->actor;
  kNode.SetTranslate(kPos);
  // SetTranslate changes only the local position; Update carries it into the world transform.
  kNode.Update(0.0f);
}

}  // namespace missiontest
