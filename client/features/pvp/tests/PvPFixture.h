#pragma once
// The PvP feature installed as the program installs it, with a script
// state, the window manager and a text table; packets written out in hex
// arrive through the program's dispatcher.
#include <gtest/gtest.h>

#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/pvp/PvPInstall.h"
#include "client/features/pvp/tests/PvPInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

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
    XUI::CXUI_Manager::Instance().CloseAll();
    g_pkTT = nullptr;
    ScriptFixture::TearDown();
  }
  // The layouts, read once per program.
  static bool ReadLayouts(const std::string& xml) { return XUI::CXUI_Manager::Instance().Reader().ParseText(xml); }

  PvPInstallScope scope_;
  QdTextLookup texts_;
};
