#pragma once
// The PvP feature installed as the program installs it, with a script
// state, the window manager and a text table; packets written out in hex
// arrive through the program's dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/features/pvp/tests/PvPInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptFixture.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

inline std::string Hex(const uint8_t* data, size_t size) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (size_t i = 0; i < size; ++i) text += {digits[data[i] >> 4], digits[data[i] & 15]};
  return text;
}

inline Kt::Stream HexStream(const std::string& hex) {
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  Kt::Stream stream;
  if (!bytes.empty()) stream.Push(bytes.data(), bytes.size());
  return stream;
}

// The GUID whose first byte is the digit and the rest 0; they order so.
inline Kt::GUID GuidNo(char digit) {
  Kt::Stream stream = HexStream(std::string("0") + digit + std::string(30, '0'));
  Kt::GUID guid;
  stream.Pop(guid);
  return guid;
}

inline std::string GuidHex(char digit) { return std::string("0") + digit + std::string(30, '0'); }

// A room member of the GUID GuidNo(guid) in the team: level 10, class 1,
// named "B", report counters 1 to 11, with the flags' byte, in the seat
// with the entry number.
inline std::string RoomUser(char guid, char team, const std::string& flags = "00", char slot = '0', char entry = '0') {
  std::string report = "00000000";
  for (int i = 1; i <= 11; ++i) report += std::string("0") + "0123456789AB"[i] + "000000";
  return "FFFFFFFF " + GuidHex(guid) + " 0A00 01000000 01000000 4200 " + std::string(32, '0') + " " + report + " " +
         std::string(32, '0') + " " + std::string(32, '0') + " 00 0" + team + " 0" + slot + " " + flags + " 0" + entry;
}

// The packet body after its type, as the server sends it.
inline bool ReceiveHex(uint16_t type, const std::string& hex) {
  static const bool kDispatchReady = InitPacketDispatch();
  (void)kDispatchReady;
  Kt::Stream packet = HexStream(hex);
  return HandlePacket(type, packet);
}

class PvPFixture : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallPvP();
    ScriptFixture::SetUp();
    ASSERT_TRUE(xuitest::InitProgramManager());
    g_pkTT = &texts_;
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    // A result blocks the hot keys for its sequence.
    XUI::CXUI_Manager::Instance().SetGlobalHotKeyBlocked(false);
    g_pkTT = nullptr;
    ScriptFixture::TearDown();
  }
  // A player's pilot of the GUID GuidNo(n); its unit, none when it cannot be
  // added. The test removes it.
  static CUnit* AddPlayer(char n) { return AddUnit(n, UT_PLAYER); }
  // The same for a unit of another type.
  static CUnit* AddUnit(char n, EUnitType type) {
    auto* pilot = new QdPilot;
    pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(type, GuidNo(n)));
    const int32_t threads = g_iUseAddUnitThread;
    g_iUseAddUnitThread = 1;
    const bool inserted = QdPilotMan::Get().InsertPilot(GuidNo(n), pilot);
    g_iUseAddUnitThread = threads;
    if (!inserted) {
      delete pilot;
      return nullptr;
    }
    return pilot->GetUnit();
  }
  // The layouts, read once per program.
  static bool ReadLayouts(const std::string& xml) { return XUI::CXUI_Manager::Instance().Reader().ParseText(xml); }

  PvPInstallScope scope_;
  QdTextLookup texts_;
};
