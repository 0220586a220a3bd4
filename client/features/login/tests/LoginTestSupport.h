#pragma once
// The login road and the selection stage against small stand-ins: windows of
// a small layout on the program's window manager, script functions that log
// their calls, interface texts "T<number>", a report port that logs lines,
// every packet the client network sends captured with its session, the
// options file in a fresh folder and a world of characters in a map.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/login/ISelectStageWorld.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace XUI {
class CXUI_Wnd;
}

namespace logintest {

struct SentPacket {
  std::string kSession;  // "login" or "switch"
  vtest::Bytes kBytes;
};

class RecordingReport : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog&, const std::wstring&, bool, int32_t, bool, bool, bool) override {}
  void AddModeLogMessage(const std::wstring&, uint8_t, bool, bool) override {}
  void AddLogMessageTT(int32_t iTextNo, const SChatLog& kLog) override;
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring& kText, int32_t iLevel, bool bFlag) override;
  void PlayUISound(const std::wstring&) override {}
  void PlayPlayerSound(const std::wstring&) override {}

  std::vector<std::string> kLines;
};

class FakeWorld : public ISelectStageWorld {
 public:
  bool HasWorld() const override { return bWorld; }
  bool FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const override;
  bool FindNode(const std::string& kName, SpawnPosition& kOut) const override;
  bool PlaceActorOnFloor(const Kt::GUID& kGuid, const SpawnPosition& kAbove) override;
  bool IsActor(const Kt::GUID& kGuid) const override { return kCharacters.count(kGuid) != 0; }
  void RemoveObject(const Kt::GUID& kGuid) override;
  void Rename(const Kt::GUID& kGuid, const std::wstring& kName) override;
  std::wstring MapName(int32_t iMap) const override { return L"Map" + std::to_wstring(iMap); }
  bool IsNameFiltered(const std::wstring& kName) const override { return kName.find(L"bad") != std::wstring::npos; }
  Kt::GUID AddNewActor(int32_t iClass, uint8_t byGender, const std::string& kSpawn) override;
  void EquipItem(const Kt::GUID& kActor, int32_t iItemNo) override;
  void ColorHair(const Kt::GUID& kActor, int32_t iItemNo) override;
  int32_t WornItem(const Kt::GUID&, uint32_t uiPositionBit) const override;
  void SetElement(const Kt::GUID& kActor, int32_t iElement) override { kCharacters[kActor].iElement = iElement; }
  void ClearTestParts(const Kt::GUID&) override { kCalls.push_back("clearparts"); }
  float WorldTime() const override { return fTime; }
  bool ItemCategory(int32_t iItemNo, int32_t& iCategory, int32_t& iGenderMask) const override;
  const CONT_BASE_ITEM_ROW* BaseItemTable() const override { return &kBaseItems; }
  bool ProjectToScreen(const SpawnPosition& kPosition, int32_t& iX, int32_t& iY) const override;
  bool JumpingEvent(int32_t& iEventNo, int32_t& iClass) const override {
    iEventNo = kJumping.first;
    iClass = kJumping.second;
    return kJumping.first != 0;
  }

  bool bWorld = true;
  std::map<Kt::GUID, SSelectCharacter> kCharacters;
  std::map<std::string, SpawnPosition> kNodes;
  std::vector<std::string> kCalls;
  float fTime = 0.0f;
  std::map<uint32_t, int32_t> kWorn;  // by position bit
  std::map<int32_t, std::pair<int32_t, int32_t>> kItemCategories;  // item: category, gender mask
  CONT_BASE_ITEM_ROW kBaseItems;
  std::pair<int32_t, int32_t> kJumping;  // event number (0: none), class
};

// A GUID whose every byte is the value.
Kt::GUID FilledGuid(uint8_t byValue);
// The bytes of a packet.
vtest::Bytes PacketBytes(const Kt::Stream& kPacket);
// A received packet: type and body, read position behind the type.
Kt::Stream ReceivedPacket(uint16_t usType, const vtest::Bytes& kBody);
void PutText(vtest::Bytes& kOut, const std::u16string& kText);
void PutGuid(vtest::Bytes& kOut, const Kt::GUID& kGuid);
// The program's packet dispatcher, made once for the test program.
bool PacketDispatchReady();
// "KOREA", "CHINA"...; empty for none.
void SetServiceRegion(const std::string& kRegion);

class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void RunScript(const std::string& kText);
  // Global script functions that log their calls ("name(arg,arg)") and
  // answer the script global scriptAnswer (a table of answers by name
  // first: answers.Name).
  void RecordScripts(std::initializer_list<const char*> kNames);
  std::string ScriptCalls();
  void Texts(std::initializer_list<int32_t> kNumbers);
  // Activates a window of the layout.
  XUI::CXUI_Wnd* Open(const std::wstring& kID);
  XUI::CXUI_Wnd* Active(const std::wstring& kID);
  std::string ReportLines() const;

  RecordingReport m_kReport;
  FakeWorld m_kWorld;
  vtest::TempDir m_kFolder;
  QdTextLookup m_kTexts;
};

// The packets sent since the last call.
std::vector<SentPacket>& Sent();

}  // namespace logintest
