#pragma once
// The objects over an actor's head: each made on first need under the
// actor's name node, placed at the height the actor gives, and detached
// from the node it hangs under when removed.
#include "client/actor/IActorNameStack.h"
#include "client/ui/QdAchievementTitle.h"
#include "client/ui/QdDuelTitle.h"
#include "client/ui/QdEffectCountDown.h"
#include "client/ui/QdElementMark.h"
#include "client/ui/QdGuardianMark.h"
#include "client/ui/QdGuildMark.h"
#include "client/ui/QdTextObject.h"
#include "engine/system/NiPointer.h"

class IActor;
class NiAVObject;
class QdVendorBalloon;
class QdPartyBalloon;
class QdExpeditionBalloon;

class QdActorNameStack : public IActorNameStack {
 public:
  explicit QdActorNameStack(IActor& kOwner) : m_kOwner(kOwner) {}
  QdActorNameStack(const QdActorNameStack&) = delete;
  QdActorNameStack& operator=(const QdActorNameStack&) = delete;
  // Detaches every object and gives its balloons back.
  ~QdActorNameStack() override;

  float SetNameLine(const std::wstring& kShown, float fZ) override;
  void SetGuardianMark(uint8_t byKind, float fOffset, float fZ) override;
  bool HasFont(const char* pcFont) const override;
  void SetElementMark(uint8_t byCell, float fZ) override;
  bool HasElementMark() const override { return m_spElementMark != nullptr; }
  void SetElementMarkHidden(bool bHidden) override;
  float SetGuildName(const std::wstring& kName, const NiColorA& kColor, float fZ) override;
  void SetGuildMark(uint8_t byEmblem, uint8_t byStar, float fOffset, float fZ) override;
  void RemoveGuild() override;
  void SetAchievementTitle(const SAchievementTitle& kTitle, float fZ) override;
  void RemoveAchievementTitle() override;
  void SetGifTitle(uint16_t usGlyph, float fZ) override;
  void SetDuelTitle(uint16_t usWins, float fZ) override;
  void SetCountDown(uint16_t usSeconds, float fZ) override;
  bool SetCustomCount(const std::wstring& kText, float fX, float fZ) override;
  void SetShopTitle(const std::wstring& kTitle, const Kt::GUID& kOwner) override;
  void SetGroupTitle(EGroup eGroup, const std::wstring& kTitle, const Kt::GUID& kGroup, bool bShown) override;
  void SetHidden(bool bHidden) override;
  void SetAlpha(float fAlpha) override;
  bool HasNameLine() const override { return m_spNameText != nullptr; }
  void Rehang() override;
  void HangUnder(NiNode* pkNode) override;
  bool GetNameLinePosition(NiPoint3& kOut) const override;
  bool IsQuestDialogOpen() const override;

  QdTextObject* NameText() const { return m_spNameText; }
  QdGuardianMark* GuardianMark() const { return m_spGuardianMark; }
  QdElementMark* ElementMark() const { return m_spElementMark; }
  QdTextObject* GuildName() const { return m_spGuildName; }
  QdGuildMark* GuildMark() const { return m_spGuildMark; }
  QdAchievementTitle* AchievementTitle() const { return m_spAchievementTitle; }
  QdAchievementTitle* GifTitle() const { return m_spGifTitle; }
  QdDuelTitle* DuelTitle() const { return m_spDuelTitle; }
  QdEffectCountDown* CountDown() const { return m_spCountDown; }
  QdTextObject* CustomCount() const { return m_spCustomCount; }
  QdVendorBalloon* ShopBalloon() const;
  QdPartyBalloon* PartyBalloon() const;
  QdExpeditionBalloon* ExpeditionBalloon() const;

 private:
  // Makes the object under the name node when missing; false when there
  // is neither the object nor a node.
  template <class T>
  bool Ensure(NiPointer<T>& spObject);
  template <class T>
  void Remove(NiPointer<T>& spObject);
  template <class T>
  static void MoveUnder(NiPointer<T>& spObject, NiNode* pkNode);
  static void PlaceAt(NiAVObject* pkObject, float fZ);
  // The owner's balloon of the manager, made and bound to the owner when
  // missing and bMake; null otherwise.
  template <class Mgr>
  auto* OwnBalloon(Mgr& kMgr, bool bMake);
  template <class Mgr>
  void DestroyOwnBalloon(Mgr& kMgr);

  IActor& m_kOwner;
  NiPointer<QdTextObject> m_spNameText;
  NiPointer<QdGuardianMark> m_spGuardianMark;
  NiPointer<QdElementMark> m_spElementMark;
  NiPointer<QdTextObject> m_spGuildName;
  NiPointer<QdGuildMark> m_spGuildMark;
  NiPointer<QdAchievementTitle> m_spAchievementTitle;
  NiPointer<QdAchievementTitle> m_spGifTitle;
  NiPointer<QdDuelTitle> m_spDuelTitle;
  NiPointer<QdEffectCountDown> m_spCountDown;
  NiPointer<QdTextObject> m_spCustomCount;
};
