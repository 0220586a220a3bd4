/*
 * Gives the couple tests a fake world and a fixture around the real couple manager. The manager
 * reaches players through the world handed to SetWorld, and the tests change that world's players,
 * actors and ground directly. SetUp loads the windows and the numbered texts, and Answer then
 * feeds the manager packets written as hex. The manager, the effect queue and the options are
 * singletons that outlive a test, so TearDown has to put them back.
 */
#include "client/features/couple/tests/CoupleTestWorld.h"

#include "client/app/QdOption.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/QdCoupleEffectQueue.h"
#include "client/ui/tests/TenPixelFont.h"
#include "xui/text/CXUI_FontManager.h"

namespace coupletest {

const std::string kInfoAnswer = "07 01 " + friendtest::Guid("22") + "02 00 00 00 42 00 43 00 00 00 00 00 0A 00 00 00 " +
                                "00 00 00 00 01 02 03 00 00 00 04 00 00 00 58 02 00 00 00 00 00 00 " +
                                "00 00 00 00 00 00 00 00 00 00 00 00 05 05 06 00 00 00 " + friendtest::Guid("33") +
                                "01 02 03 04 05 06";

namespace {

// The TenPixels font named here must be registered before this is loaded. The find window has rows
// 0 and 9 and none between them.
constexpr const char* kCoupleLayout = R"(<XUI>
  <FORM ID="SFRM_COUPLE_AUTO_MATCH" W="300" H="200">
    <FORM ID="FRM_INFO_0" W="280" H="20"><FORM ID="SFRM_LOCATION" W="100" H="12" FONT="TenPixels"/><FORM ID="SFRM_NAME" W="100" H="12" FONT="TenPixels"/><FORM ID="SFRM_LEVEL" W="30" H="12"/></FORM>
    <FORM ID="BTN_INFO_BTN_0" W="20" H="20"/>
  </FORM>
  <FORM ID="SFRM_COUPLE_FIND" W="300" H="300">
    <FORM ID="FRM_INFO_0" W="280" H="20"><FORM ID="SFRM_LOCATION" W="100" H="12" FONT="TenPixels"/><FORM ID="SFRM_NAME" W="100" H="12" FONT="TenPixels"/><FORM ID="SFRM_LEVEL" W="30" H="12"/></FORM>
    <FORM ID="BTN_INFO_BTN_0" W="20" H="20"/>
    <FORM ID="FRM_INFO_9" W="280" H="20"><FORM ID="SFRM_NAME" W="100" H="12" FONT="TenPixels"/></FORM>
    <FORM ID="BTN_INFO_BTN_9" W="20" H="20"/>
    <FORM ID="SFRM_PAGE_NO" W="60" H="12"/>
  </FORM>
  <FORM ID="SFRM_SWEETHEART_IF" W="100" H="100"/>
  <FORM ID="FRM_SWEETHEART_PLAYTIME" W="100" H="40"/>
  <FORM ID="FRM_SWEETHEART_PLAY" W="300" H="100">
    <FORM ID="FRM_FRAME" W="300" H="100"><FORM ID="FRM_SWEETHEART_TEXT1" W="100" H="12"/><FORM ID="FRM_SWEETHEART_TEXT2" W="100" H="12"/></FORM>
  </FORM>
  <FORM ID="FRM_SWEETHEART_PLAYEND" W="300" H="100"/>
</XUI>)";

}  // namespace

bool FakeCoupleWorld::GetPlayerPilotGuid(Kt::GUID& kGuid) const {
  kGuid = me;
  return me.IsNotNull();
}

QdPlayer* FakeCoupleWorld::GetPlayerUnit() const {
  const auto kFound = players.find(me);
  return kFound != players.end() ? const_cast<QdPlayer*>(&kFound->second) : nullptr;
}

// Needs the world flag, an entry in actors and one in players. A player missing from actors is
// still found by FindPlayerUnit.
QdPlayer* FakeCoupleWorld::FindPlayerActor(const Kt::GUID& kGuid) const {
  return world && actors.count(kGuid) != 0 ? FindPlayerUnit(kGuid) : nullptr;
}

QdPlayer* FakeCoupleWorld::FindPlayerUnit(const Kt::GUID& kGuid) const {
  const auto kFound = players.find(kGuid);
  return kFound != players.end() ? const_cast<QdPlayer*>(&kFound->second) : nullptr;
}

// Keeps the effect as "particle/sound" for tests to compare; for a GUID not among the actors it is
// dropped.
void FakeCoupleWorld::PlayEffect(const Kt::GUID& kGuid, const SCoupleEffect& kEffect) {
  if (actors.count(kGuid) != 0) effects.emplace_back(kGuid, std::string(kEffect.pcParticle) + "/" + kEffect.pcSound);
}

// Returns the existing entry if there is one, with its state unchanged. Passing false does not
// take a GUID out of actors.
QdPlayer& FakeCoupleWorld::Add(const Kt::GUID& kGuid, bool bActor) {
  if (bActor) actors.insert(kGuid);
  return players[kGuid];
}

void CoupleTest::SetUp() {
  FriendTest::SetUp();
  auto* pkFont = new uitest::TenPixelFont(L"TenPixels");
  // Null means the font was not taken, so it is still owned here and must be deleted.
  if (XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", pkFont) == nullptr) delete pkFont;
  ASSERT_TRUE(Load(kCoupleLayout));
  // Each text spells its own number, so a test can tell which message was shown. The next group
  // also takes a name through %s.
  for (int32_t number : {450035, 450041, 450042, 450045, 450046, 450047, 450048, 450054, 450058, 450063, 450064,
                         450065, 450066, 450067, 450069, 450070, 450101, 450122, 450123, 460006, 10410, 113, 114,
                         115}) {
    texts.SetText(number, L"T" + std::to_wstring(number));
  }
  for (int32_t number : {450030, 450031, 450033, 450040, 450044, 450059, 450060, 450061, 450075, 450076, 450077,
                         450078, 450097, 450099, 450100}) {
    texts.SetText(number, L"T" + std::to_wstring(number) + L" %s");
  }
  texts.SetText(450142, L"%s and %s");
  savedNotify = QdOption::Instance().GetValue("ETC", "NOTIFY_COUPLE");
  QdClientCoupleMgr::SetWorld(&world);
}

void CoupleTest::TearDown() {
  // The world is a member of the fixture, so the manager must let go of it before the fixture is
  // destroyed.
  QdClientCoupleMgr::SetWorld(nullptr);
  QdClientCoupleMgr::Instance().Clear();
  QdClientCoupleMgr::Instance().SetQuestTimer(false);
  QdCoupleEffectQueue::Instance().Clear();
  QdOption::Instance().SetValue("ETC", "NOTIFY_COUPLE", savedNotify, nullptr);
  FriendTest::TearDown();
}

// The hex starts at the answer's own number, such as 07 or 0E, without the 19 C4 that leads the
// requests.
bool CoupleTest::Answer(const std::string& hex) {
  Kt::Stream packet = friendtest::Packet(hex);
  return QdClientCoupleMgr::Instance().RecvCoupleAnswer(packet);
}

}  // namespace coupletest
