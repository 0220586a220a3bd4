/*
 * Connects the overlay managers to the program's life cycle without loading anything itself:
 * InstallClientOverlays only records callbacks. Start-up later runs the two Prepare functions, the
 * frame registry drives the notifier's Update, the dispatcher delivers two kinds of packet, and
 * shut-down clears the managers and releases shared statics. The state stays in the managers'
 * singletons, which the callbacks look up when they run.
 */
#include "client/app/QdClientOverlays.h"

#include "base/text/Stream.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/ui/AchieveNews.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdAchievementTitle.h"
#include "client/ui/QdBalloonEmoticonMgr.h"
#include "client/ui/QdBoardBalloon.h"
#include "client/ui/QdDuelTitle.h"
#include "client/ui/QdMyhomeMark.h"
#include "client/ui/QdEffectCountDown.h"
#include "client/ui/QdElementMark.h"
#include "client/ui/QdExpeditionBalloonMgr.h"
#include "client/ui/QdGuardianMark.h"
#include "client/ui/QdGuildMark.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/ui/QdPartyBalloonMgr.h"
#include "client/ui/QdVendorBalloonMgr.h"

namespace {

// The settings and the lookups follow the tables; neither result stops
// the start.
bool PrepareAchievementNotices() {
  QdAchieveNfyMgr& kNotifier = QdAchieveNfyMgr::Instance();
  kNotifier.ParseXml("Setting.xml");
  kNotifier.BuildAchievementIndex();
  return true;
}

// The result is true whatever the calls below achieve, so this step never reports a failure to
// start-up.
bool PrepareActorBalloons() {
  QdPartyBalloonMgr::Instance().PrepareResources();
  QdExpeditionBalloonMgr::Instance().PrepareResources();
  QdVendorBalloonMgr::Instance().PrepareResources();
  QdMarkBalloonMan::Instance().PrepareResources();
  QdBalloonEmoticonMgr::Instance().Load();
  return true;
}

// Fits ShowResultNotice to the dispatcher's two-argument handler form by dropping the first
// argument; RecvAchieveNewsPacket is installed directly.
void RecvResultNotice(uint16_t, Kt::Stream& kPacket) { ShowResultNotice(kPacket); }

// Two kinds of clean-up are filed here: managers are emptied through their instance, while marks,
// titles and text release what their class holds in common through static functions.
void InstallOverlayShutDown() {
  QdShutDownRegistry& kShutDown = QdShutDownRegistry::Instance();
  kShutDown.Add(QdShutDownRegistry::STRING_STATICS, &Qd2DString::ReleaseWorldTextProperties);
  // The instance is looked up inside the lambda, when shut-down runs, so registering the entry
  // does not construct the manager.
  kShutDown.Add(QdShutDownRegistry::PARTY_BALLOONS, [] { QdPartyBalloonMgr::Instance().Clear(); });
  kShutDown.Add(QdShutDownRegistry::EXPEDITION_BALLOONS, [] { QdExpeditionBalloonMgr::Instance().Clear(); });
  kShutDown.Add(QdShutDownRegistry::VENDOR_BALLOONS, [] { QdVendorBalloonMgr::Instance().Clear(); });
  kShutDown.Add(QdShutDownRegistry::BOARD_BALLOON_STATICS, &QdBoardBalloon::ReleaseSharedProperties);
  kShutDown.Add(QdShutDownRegistry::GUILD_MARK_STATICS, &QdGuildMark::ReleaseShared);
  kShutDown.Add(QdShutDownRegistry::GUARDIAN_MARK_STATICS, &QdGuardianMark::ReleaseShared);
  kShutDown.Add(QdShutDownRegistry::MARK_BALLOONS, [] { QdMarkBalloonMan::Instance().Clear(); });
  kShutDown.Add(QdShutDownRegistry::BALLOON_EMOTICONS, [] { QdBalloonEmoticonMgr::Instance().Clear(); });
  // The count-down shares the element mark's kind of quad and goes with it.
  kShutDown.Add(QdShutDownRegistry::ELEMENT_MARK_STATICS, [] {
    QdElementMark::ReleaseShared();
    QdEffectCountDown::ReleaseShared();
  });
  kShutDown.Add(QdShutDownRegistry::DUEL_TITLE_STATICS, &QdDuelTitle::ReleaseSharedProperties);
  kShutDown.Add(QdShutDownRegistry::HOUSE_MARK_STATICS, &QdMyhomeMark::ReleaseSharedStates);
  kShutDown.Add(QdShutDownRegistry::ACHIEVEMENT_TITLE_STATICS, &QdAchievementTitle::ReleaseSharedProperties);
}

}  // namespace

// Has no guard against a second call; QdClientParts::Install calls it behind its bInstalled flag,
// so the entries are added once.
void InstallClientOverlays() {
  QdStartUpRegistry& kSteps = QdStartUpRegistry::Instance();
  kSteps.Add(QdStartUpRegistry::STEP5_TABLES, &PrepareAchievementNotices);
  // QdClientParts::InstallStartUp adds a step of its own to this same slot, earlier in Install.
  kSteps.Add(QdStartUpRegistry::STEP7_TABLES, &PrepareActorBalloons);
  // The notifier receives the accumulated time, a point on the clock and not a step; the frame's
  // own length is ignored.
  QdFrameRegistry::Instance().Add(QdFrameRegistry::ACHIEVEMENTS,
                                  [](float fAccumTime, float) { QdAchieveNfyMgr::Instance().Update(fAccumTime); });
  InstallOverlayShutDown();
  DispatchPorts& kPorts = Ports();
  kPorts.Install(EPacketReceiver::AchievementNews, &RecvAchieveNewsPacket);
  kPorts.Install(EPacketReceiver::ResultNotice, &RecvResultNotice);
}
