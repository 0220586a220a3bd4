/*
 * Runs the client service calls once against the recorder's hooks and once against an empty hook
 * table. Both tests replace the contents of the one shared ClientServices, so the former hooks
 * have to come back: the recorder's destructor does it in the first test, an assignment in the
 * second.
 */
#include "client/world/objects/ClientServices.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/objects/tests/EngineLogCapture.h"
#include "platform/win32/MessageBox.h"

namespace {

TEST(ClientServices, ReportsReachTheApplicationsHooks) {
  ClientServicesRecorder recorder;
  client::Error("Caller", "Parse Failed [%s]", "a.xml");
  client::MessageBox("Error", "%s", std::string(2000, 'x').c_str());
  Kt::Stream packet(uint16_t{12416});
  EXPECT_TRUE(client::SendPacket(packet));
  client::AddPacket(packet);

  EXPECT_EQ(recorder.errors, std::vector<std::string>{"Caller: Parse Failed [a.xml]"});
  ASSERT_EQ(recorder.boxes.size(), 1u);
  // The 2000 characters are cut to 1024 behind the 7 of "Error: ", 1031 in all.
  EXPECT_EQ(recorder.boxes[0].size(), std::string("Error: ").size() + 1024);
  // 12416 is 0x3080, sent low byte first.
  const std::vector<std::vector<uint8_t>> typeOnly = {{0x80, 0x30}};
  EXPECT_EQ(recorder.sent, typeOnly);
  EXPECT_EQ(recorder.queued, recorder.sent);
  EXPECT_EQ(client::GameTitle(), "Vaelorn");
}

TEST(ClientServices, WithoutTheApplicationNothingLeavesAndBoxesNeverBlock) {
  ClientServices& services = Kt::TSingleton<ClientServices>::Instance();
  const ClientServices saved = services;
  services = ClientServices();
  win32::MessageBox::ClearShown();
  Kt::Stream packet(uint16_t{13116});
  EXPECT_FALSE(client::SendPacket(packet));
  EXPECT_EQ(client::XmlDocumentById("w_demo_01"), nullptr);
  client::MessageBox("Title", "Can't Find WEClientOBject [%d]", 7);
  const auto shown = win32::MessageBox::Shown();
  TiXmlDocument document("weapon_sound.xml");
  Kt::ParseXmlText("<W>\n  <HIT/></W>", document);
  {
    EngineLogCapture failures(8);
    client::XmlError("Caller", document.RootElement()->FirstChildElement(), "XmlParse: Incoreect Tag '%s'", "HIT");
    EXPECT_TRUE(failures.Saw("[QdError] Caller - [weapon_sound.xml]  Line[2] row[3] :\n[XmlParse: Incoreect Tag 'HIT']"));
  }
  // Restored before the ASSERT below, which leaves the test on failure and would otherwise keep
  // the empty table for later tests.
  services = saved;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, L"Can't Find WEClientOBject [7]");
  EXPECT_EQ(shown[0].caption, L"Title");
}

}  // namespace
