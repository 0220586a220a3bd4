/*
 * Builds the list of overlay services that still give their default answer and puts it into the
 * neutral registry as "OverlayServices". Every entry names one service in both this class and its
 * base table, which gives the registry code the two sides to compare.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientOverlayServices.h"
#include "base/util/NeutralEntries.h"

// The table's answers written in its header are its neutral ones; those it
// defines apart are its own behaviour.
std::vector<std::string> QdClientOverlayServices::NeutralEntries() {
  using P = QdClientOverlayServices;
  using T = QdOverlayServices;
  // The list is kept by hand, so a service without an entry is not looked at. An entry needs no
  // override here: PlayerCreationTime is not declared in this class, so its name under P is the
  // one inherited from T.
  return neutral::Defaulted({
      NEUTRAL_SERVICE(P, T, FindActor), NEUTRAL_SERVICE(P, T, PlayerUnit), NEUTRAL_SERVICE(P, T, PlayerActor),
      NEUTRAL_SERVICE(P, T, PlayerAchievements), NEUTRAL_SERVICE(P, T, PlayerCreationTime),
      NEUTRAL_SERVICE(P, T, IsClassPromotionActing), NEUTRAL_SERVICE(P, T, OptionValue),
      NEUTRAL_SERVICE(P, T, AddTimer), NEUTRAL_SERVICE(P, T, MakeRewardItem), NEUTRAL_SERVICE(P, T, IsActionKeyHeld),
      NEUTRAL_SERVICE(P, T, InCharacterSelect), NEUTRAL_SERVICE(P, T, FollowCameraDistance),
      NEUTRAL_SERVICE(P, T, PetClassAbil), NEUTRAL_SERVICE(P, T, CanShowBossWarning),
      NEUTRAL_SERVICE(P, T, IsForbiddenChat), NEUTRAL_SERVICE(P, T, PassesUnicodeFilter),
      NEUTRAL_SERVICE(P, T, AddChatLog),
      NEUTRAL_SERVICE(P, T, FindListedExpedition), NEUTRAL_SERVICE(P, T, RequestJoinExpedition),
      NEUTRAL_SERVICE(P, T, AddWarnData), NEUTRAL_SERVICE(P, T, PlayerRunsShop), NEUTRAL_SERVICE(P, T, ShowMessageBox),
      NEUTRAL_SERVICE(P, T, AskVisitShop), NEUTRAL_SERVICE(P, T, CopyActorForView),
      NEUTRAL_SERVICE(P, T, RemoveFromWorld), NEUTRAL_SERVICE(P, T, ActorRoot), NEUTRAL_SERVICE(P, T, DrawActorInView),
      NEUTRAL_SERVICE(P, T, UpdateActorInView), NEUTRAL_SERVICE(P, T, TurnActorInView),
      NEUTRAL_SERVICE(P, T, StartActorAction)
  });
}

// Hands over the function's address, not a finished list.
NEUTRAL_TABLE(QdClientOverlayServices, "OverlayServices", &QdClientOverlayServices::NeutralEntries);
