/*
 * Checks that effect notices handed to the installed status effect port end up on a pilot's actor,
 * once decoded from raw packet bytes and once held back until the unit's pilot exists. Each test
 * starts with effect 10100 defined and one pilot registered under the GUID of 0x11 bytes. The
 * effect manager is a singleton that outlives a test, so the fixture empties it again on the way
 * out.
 */
#include <gtest/gtest.h>

#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/features/statuseffects/StatusEffectInstall.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IStatusEffectPort.h"
#include "client/net/records/SEffectNotify.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/StatusEffectTestSupport.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "testing/Fixture.h"

namespace {

// Filling all bytes alike makes the GUID independent of byte order, so GuidOf(0x11) matches the
// sixteen 11 bytes written in the packet below.
Kt::GUID GuidOf(uint8_t byValue) {
  Kt::GUID kGuid;
  auto* pbyBytes = reinterpret_cast<uint8_t*>(&kGuid);
  for (size_t i = 0; i < sizeof(kGuid); ++i) pbyBytes[i] = byValue;
  return kGuid;
}

class StatusEffectPortTest : public ::testing::Test {
 protected:
  StatusEffectPortTest() {
    InstallStatusEffects();
    statuseffecttest::MakeStatusEffects(m_kServices);
    m_kServices.AddDocument("se_stone", R"(<STATUS_EFFECT TYPE="Stone"><ITEM TYPE="STUN"/></STATUS_EFFECT>)");
    // The definition refers to se_stone by name, the document added just above. A failure is only
    // recorded here, because gtest's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(setest::DefineEffects({{10100, 1, 60000, L"se_stone", {}}}));
    m_kPilot.Unit().SetID(GuidOf(0x11));
    m_kWorld.AddPilot(m_kPilot);
  }
  // The destructor's body runs before the members are destroyed, so the definitions and reserved
  // effects go while the recorder, world and pilot still exist.
  ~StatusEffectPortTest() override {
    QdStatusEffectMan::Instance().ReleaseDefinitions();
    QdStatusEffectMan::Instance().ClearAllReservedEffects();
    setest::ClearEffects();
  }

  Kt::ManualClock m_kClock;
  ClientServicesRecorder m_kServices;
  setest::RecordingWorld m_kWorld;
  setest::TestPilot m_kPilot;
};

TEST_F(StatusEffectPortTest, AnAddNoticeShowsItsEffectWithTheKeyAndValueOfTheWire) {
  // Numbers are little-endian: 74 27 00 00 is 0x2774, or 10100, and 0A 00 00 00 is the key 10
  // expected below.
  const vtest::Bytes kWire = vtest::HexBytes(R"(
    11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11  # target GUID
    0A 00 00 00                                      # key
    74 27 00 00                                      # effect 10100
    22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22  # caster GUID
    0B 00 00 00                                      # action instance
    0C 00 00 00                                      # effect value
    E8 03 00 00  60 EA 00 00                         # start 1000, end 60000
    00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  # no end date
  )");
  Kt::Stream kStream;
  kStream.Push(kWire.data(), kWire.size());
  SEffectNotify kNotify;
  ASSERT_TRUE(kNotify.ReadFromPacket(kStream));
  ASSERT_NE(Ports().statusEffects, nullptr);
  Ports().statusEffects->ApplyEffectNotify(kNotify);
  ASSERT_EQ(m_kPilot.Actor().Shown(), "10100");
  const QdStatusEffectInstance& kInstance = *m_kPilot.Actor().m_kInstances.front();
  EXPECT_EQ(kInstance.GetKey(), 10);
  EXPECT_EQ(kInstance.GetEffectValue(), 12);
  EXPECT_EQ(m_kPilot.Unit().GetEffectMgr().FindEffect(10100, true)->GetEndTime(), 60000);
  EXPECT_TRUE(m_kPilot.Actor().m_bStun);
}

TEST_F(StatusEffectPortTest, NoticesForAUnitStillBuiltWaitForItsPilot) {
  SEffectNotify kNotify;
  kNotify.kKey.kTargetGuid = GuidOf(0x33);
  kNotify.kKey.iEffectNo = 10100;
  setest::TestPilot kLate;
  kLate.Unit().SetID(GuidOf(0x33));
  // The late pilot already has the GUID but is not yet in the world, so keeping the notice must
  // change nothing on its actor. Only ProcessReservedEffects, called once the pilot is registered,
  // shows the effect.
  Ports().statusEffects->KeepReservedEffect(kNotify);
  EXPECT_EQ(kLate.Actor().Shown(), "");
  m_kWorld.AddPilot(kLate);
  QdStatusEffectMan::Instance().ProcessReservedEffects(&kLate);
  EXPECT_EQ(kLate.Actor().Shown(), "10100");
}

}  // namespace
