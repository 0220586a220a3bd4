// A new character's entry in a region of intros goes through the movie
// manager the installation joins to the road: the selection is sent when
// the intro ends, or at once when the character has none to show.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/app/QdClientNetwork.h"
#include "client/features/login/LoginRoadInstall.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/tests/MovieManagerReset.h"
#include "client/features/sound/tests/MovieStage.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/player/QdPlayer.h"
#include "testing/Fixture.h"

namespace logintest {
namespace {

// The movie stage with the fighter's intro (a 3 s movie) in the movie table,
// and a new fighter on the selection stage and among the pilots.
class IntroEntryTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    m_spStage = std::make_unique<MovieStage>(m_kFolder.Path());
    m_spStage->AddMovie("fighter.avi", 3.0);
    vtest::WriteFile(m_kFolder / "XML/movie.xml",
                     "<MOVIE><ITEM ID='fighter' TYPE='3' TIME='60'>../fighter.avi</ITEM></MOVIE>");
    MovieManagerReset::Run();
    ASSERT_TRUE(QdMovieMgr::Instance().ParseXml("movie.xml"));
    InstallLoginRoad();
    QdSelectStage::Instance().SetWorld(&m_kWorld);
    SetServiceRegion("SINGAPORE");
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
    SSelectCharacter kFacts;
    kFacts.bPlayer = true;
    kFacts.iClassCode = 1;
    m_kWorld.kCharacters[m_kFighter] = kFacts;
    m_kWorld.kCharacters[m_kNoIntro] = kFacts;
    QdPlayer* pkFighter = m_spStage->AddPlayer(m_kFighter, L"Aldric");
    ASSERT_NE(pkFighter, nullptr);
    pkFighter->SetClassOrLevelRaw(2, 1);
  }
  void TearDown() override {
    MovieManagerReset::Run();
    QdLoginRoad::Instance().Hooks() = SLoginRoadHooks();
    FeaturePorts().selection = nullptr;
    m_spStage.reset();
    LoginTest::TearDown();
  }

  const Kt::GUID m_kFighter = FilledGuid(0x21);
  const Kt::GUID m_kNoIntro = FilledGuid(0x22);
  std::unique_ptr<MovieStage> m_spStage;
};

}  // namespace

TEST_F(IntroEntryTest, TheSelectionIsSentWhenTheIntroEnds) {
  ASSERT_TRUE(QdLoginRoad::Instance().SendSelectCharacter(m_kFighter));
  EXPECT_TRUE(QdMovieMgr::Instance().IsPlay());
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"FIGHTER");
  EXPECT_TRUE(Sent().empty()) << "the entry waits for the intro";
  QdMovieMgr::Instance().Finish();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent().back().kBytes.back(), 0) << "the tutorial is not passed";
  EXPECT_EQ(g_kNetwork.GetCharacterGuid(), m_kFighter);
  Sent().clear();
  QdMovieMgr::Instance().Finish();
  EXPECT_TRUE(Sent().empty()) << "sent once";
}

// No pilot to show an intro for, or one whose intro was shown: no movie,
// the selection goes out at once.
TEST_F(IntroEntryTest, ACharacterWithoutAnIntroToShowIsSentAtOnce) {
  ASSERT_TRUE(QdLoginRoad::Instance().SendSelectCharacter(m_kNoIntro));
  EXPECT_FALSE(QdMovieMgr::Instance().IsPlay());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(g_kNetwork.GetCharacterGuid(), m_kNoIntro);

  ASSERT_TRUE(QdLoginRoad::Instance().SendSelectCharacter(m_kFighter));
  QdMovieMgr::Instance().Finish();
  Sent().clear();
  ASSERT_TRUE(QdLoginRoad::Instance().SendSelectCharacter(m_kFighter));
  EXPECT_FALSE(QdMovieMgr::Instance().IsPlay()) << "its record says it was shown";
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace logintest
