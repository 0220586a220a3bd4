/*
 * Shows short-lived numbers and words at points in the world. Each Add method takes a fresh copy
 * of a template scene, textures it, has DamageNumLayout point its planes at the right glyphs and
 * hands it to AddNumNode, which stamps it with a start time and appends it to m_kNumbers. Update
 * then takes each entry through APPEAR, HOLD and RISE and drops it when the rise is over, while
 * Draw renders whatever is in the list. The shared textures sit in m_aspTextures and are filled
 * through Need; times, scales and speeds come from script in Init, which the constructor runs.
 */
#include "client/world/display/QdDamageNumMan.h"

#include <algorithm>
#include <string>

#include <lua.hpp>

#include "client/script/LuaCall.h"
#include "client/script/QdScriptState.h"
#include "client/world/display/DamageNumLayout.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFrustumPlanes.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTimeController.h"

namespace {

// Indexed by the Texture value in Need, so the order must follow that enumeration.
constexpr const char* kTexturePaths[QdDamageNumMan::TEXTURE_COUNT] = {
    "../Data/6_UI/main/mnNumDmg.dds",   "../Data/6_UI/main/mnNumDmgG.dds",  "../Data/6_UI/main/mnSkillText.dds",
    "../Data/6_UI/main/TMiss2.dds",     "../Data/6_UI/main/mnNumExp.dds",   "../Data/6_UI/main/mnNumHp.dds",
    "../Data/6_UI/main/mnNumMp.dds",    "../Data/6_UI/main/mnNumDmgCr.dds", "../Data/6_UI/main/mnNumDmgW.dds",
    "../Data/6_UI/main/mnNumDmgP.dds",  "../Data/6_UI/main/mnNumDmgR.dds",  "../Data/6_UI/pvp/pvKillfont.tga",
    "../Data/6_UI/mission/msFont.tga",  "../Data/6_UI/main/mnCrBg.dds",     "../Data/6_UI/main/mnCrFt.dds"};

constexpr const char* kDamageTemplate = "../Data/6_ui/Combo/DamageNum_01.nif";
constexpr const char* kCriticalTemplate = "../Data/6_ui/Combo/DamageNumCr_01.nif";
constexpr const char* kExpTemplate = "../Data/6_ui/Combo/DamageNum_02.nif";
constexpr const char* kHpMpTemplate = "../Data/6_ui/Combo/DamageNum_03.nif";
constexpr const char* kSmallTemplate = "../Data/6_ui/Combo/DamageSmallNum_01.nif";
constexpr const char* kSkillTemplate = "../Data/6_UI/main/skillTextEX.nif";
constexpr const char* kSimpleTemplate = "../Data/6_UI/SimpleTT.nif";
constexpr const char* kMissionTemplate = "../Data/6_UI/billboard_quad.nif";
constexpr const char* kKillCountTemplate = "../Data/6_UI/main/KiilCnt.nif";

// Loaded on every use and held only by the number that shows them.
constexpr const char* kRelationPlusTexture = "../Data/6_UI/main/mnNumDmgVb.tga";
constexpr const char* kRelationMinusTexture = "../Data/6_UI/main/mnNumDmg2.tga";
constexpr const char* kRelationMinusPlayerTexture = "../Data/6_UI/main/mnNumDmgG2.tga";
constexpr const char* kMarkTexture = "../Data/6_UI/main/mnNumDmgB.tga";

// A copy whose planes share no data with other numbers of its template, so
// that rewriting one number's digits leaves the others alone.
NiPointer<NiNode> Template(const char* pcPath) {
  // UpdateProperties builds the property states of the copy. SetPlaneTexture and SetAlpha reach
  // the texturing and material properties through them and would change nothing without them.
  NiPointer<NiNode> spScene = QdNifMan::Instance().GetNif_DeepCopy(pcPath);
  if (spScene) spScene->UpdateProperties();
  return spScene;
}

// A global that is missing or not a number reads as 0, which PhaseT treats as a phase that ends at
// once. The pop keeps the Lua stack level on both paths.
float ScriptGlobal(lua_State* L, const char* pcName) {
  lua_getglobal(L, pcName);
  const float fValue = lua_isnumber(L, -1) ? static_cast<float>(lua_tonumber(L, -1)) : 0.0f;
  lua_pop(L, 1);
  return fValue;
}

// Multiplied onto the scripted scale. DNK_DAMAGE_PLUS is half as large again while it appears and
// holds, then drops to the plain scale on the first step of its rise.
float ScaleFactor(int32_t iKind, bool bAppearing) {
  switch (iKind) {
    case DNK_EXP: return 0.4f;
    case DNK_HPMP: return 0.35f;
    case DNK_SMALL_DAMAGE: return 0.5f;
    case DNK_DAMAGE_PLUS: return bAppearing ? 1.5f : 1.0f;
    default: return 1.0f;
  }
}

// For these kinds AddNumNode sets scale and position once, and Appear and Rise change only alpha,
// so any other motion comes from the template's own animation.
bool MovedByTemplate(int32_t iKind) { return iKind == DNK_DAMAGE || iKind == DNK_CRITICAL; }

// t of a phase; a phase without length is over once it has begun.
float PhaseT(float fElapsed, float fLength) {
  // Guards the division against a zero length; written as a negation so that NaN takes this path
  // too.
  if (!(fLength > 0.0f)) return fElapsed < 0.0f ? 0.0f : 1.0f;
  // With 0.1 elapsed of 0.4 this gives 0.25. The clamp yields exactly 1 from the end on, which is
  // why callers may test t == 1.0f, and 0 for a number whose start still lies ahead.
  return std::clamp(fElapsed / fLength, 0.0f, 1.0f);
}

// Walks down to the geometry, since alpha belongs to the material of each plane and not to the
// node above it.
void SetAlpha(NiAVObject* pkObject, float fAlpha) {
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) SetAlpha(pkNode->GetAt(i), fAlpha);
    return;
  }
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  NiPointer<NiPropertyState> spState = pkGeometry ? pkGeometry->GetPropertyState() : nullptr;
  if (spState && spState->GetMaterial()) spState->GetMaterial()->SetAlpha(fAlpha);
}

}  // namespace

NiImplementTypeRecord(QdDamageNumMan, QdIWorldObject);

QdDamageNumMan::QdDamageNumMan() { Init(); }

QdDamageNumMan::~QdDamageNumMan() {
  m_kNumbers.clear();
  for (auto& spTexture : m_aspTextures) spTexture = nullptr;
}

// Returns the slot as it stands, null when nothing has been loaded; Need is the variant that
// loads.
NiSourceTexture* QdDamageNumMan::GetTexture(Texture eTexture) const { return m_aspTextures[eTexture]; }

// An unknown kind gets 0, so its phase ends at once instead of reading outside the array.
float QdDamageNumMan::GetScaleTime(int32_t iKind) const {
  return iKind >= 0 && iKind < DNK_KIND_COUNT ? m_afScaleTimes[static_cast<size_t>(iKind)] : 0.0f;
}

float QdDamageNumMan::GetMoveTime(int32_t iKind) const {
  return iKind >= 0 && iKind < DNK_KIND_COUNT ? m_afMoveTimes[static_cast<size_t>(iKind)] : 0.0f;
}

// The slots a reload empties; the purple small digits and the simple words
// keep what they hold.
void QdDamageNumMan::LoadTextures() {
  // Need loads only into empty slots, so a slot must be cleared here for a reload to have an
  // effect.
  for (Texture eTexture : {TEX_DAMAGE, TEX_SMALL_RED, TEX_DAMAGE_PLAYER, TEX_SKILL_TEXT, TEX_EXP, TEX_HP, TEX_MP,
                           TEX_CRITICAL, TEX_SMALL_WHITE, TEX_KILL_COUNT, TEX_MISSION, TEX_CRITICAL_BACK,
                           TEX_CRITICAL_FRONT})
    m_aspTextures[eTexture] = nullptr;
  // Skill texts and simple words load theirs on first use.
  for (int32_t i = 0; i < TEXTURE_COUNT; ++i) {
    if (i != TEX_SKILL_TEXT && i != TEX_SIMPLE_TEXT) Need(static_cast<Texture>(i));
  }
}

NiSourceTexture* QdDamageNumMan::Need(Texture eTexture) {
  NiPointer<NiSourceTexture>& spSlot = m_aspTextures[eTexture];
  // A load that yields null leaves the slot empty, and the next call tries again.
  if (!spSlot) spSlot = QdNifMan::Instance().GetTexture(kTexturePaths[eTexture]);
  return spSlot;
}

void QdDamageNumMan::Init() {
  LoadTextures();
  // The copies are dropped at once; the calls only make QdNifMan fetch each template before the
  // first number needs it.
  for (const char* pcPath : {kDamageTemplate, kCriticalTemplate, kHpMpTemplate, kSmallTemplate}) Template(pcPath);
  if (NiPointer<NiNode> spExp = Template(kExpTemplate)) DamageNumLayout::LayOutExp(spExp, 0);
  // The guard has to outlive every use of L below, so the lock is held until the end of the
  // method.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  // Without a script state the times, scales and speeds keep the values they had.
  if (!L) return;
  for (int32_t i = 0; i < DNK_KIND_COUNT; ++i) {
    // Only these two kinds have globals of their own; the others, DNK_DAMAGE_PLUS included, share
    // the general pair.
    const bool bNumber = i == DNK_DAMAGE, bCritical = i == DNK_CRITICAL;
    m_afScaleTimes[static_cast<size_t>(i)] =
        ScriptGlobal(L, bNumber ? "g_fDmgScaleTime_NUM" : bCritical ? "g_fDmgScaleTime_CRITICAL" : "g_fDmgNumScaleTime");
    m_afMoveTimes[static_cast<size_t>(i)] = ScriptGlobal(
        L, bNumber ? "g_fDmgNumMoveTimeScale_NUM" : bCritical ? "g_fDmgNumMoveTimeScale_CRITICAL" : "g_fDmgNumMoveTime");
  }
  m_fInitialScale = lua_tinker::call<float>(L, "GetDmgNumInitialScale");
  m_fScale = lua_tinker::call<float>(L, "GetDmgNumScale");
  m_fHoldingTime = lua_tinker::call<float>(L, "GetDmgNumHoldingTime");
  m_fMoveSpeed = lua_tinker::call<float>(L, "GetDmgNumMoveSpeed");
  m_fMoveTargetScale = lua_tinker::call<float>(L, "GetDmgNumMoveTargetScale");
}

// The texture tells the cases apart. A critical number uses its own sheet whatever iRelation and
// iMark say; a number on a non-player follows the sign of iRelation unless iMark overrides it; on
// a player only a negative iRelation makes a difference.
void QdDamageNumMan::AddDamageNum(int32_t iValue, const NiPoint3& kPosition, bool bToNonPlayer, bool bKeepBelowTop,
                                  bool bCritical, int32_t iRelation, int32_t iMark) {
  // AddNumNode reads the clock of the current world without a check, and the digit layout can't
  // take a minus sign, so both cases end here. The other Add methods start with the same world
  // check.
  if (!IWorld::GetCurrent() || iValue < 0) return;
  NiPointer<NiNode> spScene = Template(bCritical ? kCriticalTemplate : kDamageTemplate);
  if (!spScene) return;
  NiPointer<NiSourceTexture> spTexture;
  if (bCritical) {
    spTexture = Need(TEX_CRITICAL);
  } else if (bToNonPlayer) {
    spTexture = iRelation > 0   ? QdNifMan::Instance().GetTexture(kRelationPlusTexture)
                : iRelation < 0 ? QdNifMan::Instance().GetTexture(kRelationMinusTexture)
                                : NiPointer<NiSourceTexture>(Need(TEX_DAMAGE));
    // The mark wins over the relation. Above 1 the texture becomes null, TextureDigitPlanes then
    // does nothing, and the planes keep the textures of the template.
    if (iMark == 1) spTexture = QdNifMan::Instance().GetTexture(kMarkTexture);
    else if (iMark > 1) spTexture = nullptr;
  } else {
    spTexture = iRelation < 0 ? QdNifMan::Instance().GetTexture(kRelationMinusPlayerTexture)
                              : NiPointer<NiSourceTexture>(Need(TEX_DAMAGE_PLAYER));
  }
  DamageNumLayout::TextureDigitPlanes(spScene, spTexture);
  int32_t iKind = DNK_DAMAGE;
  if (bCritical) {
    iKind = DNK_CRITICAL;
    // Loaded at Init only.
    DamageNumLayout::SetPlaneTexture(spScene, "Plane08", m_aspTextures[TEX_CRITICAL_BACK]);
    // Plane08 and Plane09 lie beyond the seven digit planes, so HideDigits never hides them. An
    // empty slot leaves the plane's own texture in place.
    DamageNumLayout::SetPlaneTexture(spScene, "Plane09", m_aspTextures[TEX_CRITICAL_FRONT]);
  }
  // This kind shares the kLarge cells with DNK_DAMAGE but is scaled and moved by Appear and Rise.
  if (bToNonPlayer && iRelation > 0) iKind = DNK_DAMAGE_PLUS;
  AddNumNode(iKind, spScene, iValue, kPosition, bKeepBelowTop, true, kPosition);
}

void QdDamageNumMan::AddSmallDamageNum(int32_t iValue, const NiPoint3& kPosition, bool bKeepBelowTop, bool,
                                       uint8_t ucColour, int32_t, int32_t iMark) {
  if (!IWorld::GetCurrent() || iValue < 0) return;
  NiPointer<NiNode> spScene = Template(kSmallTemplate);
  if (!spScene) return;
  NiPointer<NiSourceTexture> spTexture;
  // Any other colour leaves the texture null, and the digits keep what the template holds.
  if (ucColour == 5) spTexture = Need(TEX_SMALL_WHITE);
  else if (ucColour == 3) spTexture = Need(TEX_SMALL_PURPLE);
  else if (ucColour == 0) spTexture = Need(TEX_SMALL_RED);
  int32_t iKind = DNK_SMALL_DAMAGE;
  // A marked number replaces the colour and switches kind, so it is laid out with the kLarge cells
  // and takes the times and motion of DNK_DAMAGE, though it still uses the small template.
  if (iMark > 0) {
    iKind = DNK_DAMAGE;
    spTexture = iMark == 1 ? QdNifMan::Instance().GetTexture(kMarkTexture) : nullptr;
  }
  DamageNumLayout::TextureDigitPlanes(spScene, spTexture);
  AddNumNode(iKind, spScene, iValue, kPosition, bKeepBelowTop, true, kPosition);
}

// A value of 0 is accepted and gets a glyph and label of its own in LayOutExp.
void QdDamageNumMan::AddExpNum(int32_t iValue, const NiPoint3& kPosition) {
  if (!IWorld::GetCurrent() || iValue < 0) return;
  NiPointer<NiNode> spScene = Template(kExpTemplate);
  if (!spScene) return;
  DamageNumLayout::TextureDigitPlanes(spScene, Need(TEX_EXP));
  AddNumNode(DNK_EXP, spScene, iValue, kPosition, true, true, kPosition);
}

void QdDamageNumMan::AddHpMpNum(int32_t iValue, const NiPoint3& kPosition, bool bHp) {
  if (!IWorld::GetCurrent() || iValue < 0) return;
  NiPointer<NiNode> spScene = Template(kHpMpTemplate);
  if (!spScene) return;
  // The flag picks only the texture; both sheets are read through the one kHpMp table and must
  // share its layout.
  DamageNumLayout::TextureDigitPlanes(spScene, Need(bHp ? TEX_HP : TEX_MP));
  AddNumNode(DNK_HPMP, spScene, iValue, kPosition, true, true, kPosition);
}

NiPointer<NiNode> QdDamageNumMan::PlanarText(const char* pcTemplate, Texture eTexture, int32_t iCell,
                                             int32_t iCellHeight, int32_t iCellWidth, float fTextureSize) {
  NiPointer<NiNode> spScene = Template(pcTemplate);
  if (!spScene) return nullptr;
  // Cells are stacked from the top in one column. Simple text 2 with a height of 32 covers y 64 to
  // 96 of 128, and mission text 3 with 64 covers 192 to 256, the last row of its texture.
  const DamageNumLayout::Cell kCell{0, iCellHeight * iCell, iCellWidth, iCellHeight};
  if (!DamageNumLayout::LayOutQuad(spScene, "Plane", Need(eTexture), kCell, fTextureSize, fTextureSize)) return nullptr;
  return spScene;
}

void QdDamageNumMan::AddSimpleText(int32_t iCell, const NiPoint3& kPosition) {
  // Only the first three rows can be requested, although four of 32 would fit in 128.
  if (!IWorld::GetCurrent() || iCell < 0 || iCell > 2) return;
  if (NiPointer<NiNode> spScene = PlanarText(kSimpleTemplate, TEX_SIMPLE_TEXT, iCell, 32, 128, 128.0f))
    AddNumNode(DNK_SIMPLE_TEXT, spScene, 0, kPosition, false, false, kPosition);
}

void QdDamageNumMan::AddMissionText(int32_t iCell, const NiPoint3& kPosition) {
  if (!IWorld::GetCurrent() || iCell < 0 || iCell > 3) return;
  if (NiPointer<NiNode> spScene = PlanarText(kMissionTemplate, TEX_MISSION, iCell, 64, 256, 256.0f))
    AddNumNode(DNK_MISSION_TEXT, spScene, 0, kPosition, false, false, kPosition);
}

void QdDamageNumMan::AddSkillText(int32_t iCell, bool bUp, const NiPoint3& kPosition) {
  // The upper limit keeps the name within the six rows above the arrow cells.
  if (!IWorld::GetCurrent() || iCell < 0 || iCell > 10) return;
  NiPointer<NiNode> spScene = Template(kSkillTemplate);
  if (!spScene || !DamageNumLayout::LayOutSkillText(spScene, Need(TEX_SKILL_TEXT), iCell, bUp)) return;
  AddNumNode(DNK_SKILL_TEXT, spScene, 0, kPosition, false, false, kPosition);
}

void QdDamageNumMan::AddKillCountNum(int32_t iCount, const NiPoint3& kHeadPoint, NiCamera* pkCamera) {
  // The range matches the seven rows LayOutKillCount indexes unchecked. Calling Need here fills
  // the slot that is read directly below.
  if (!IWorld::GetCurrent() || iCount < 0 || iCount > 6 || !Need(TEX_KILL_COUNT)) return;
  NiPointer<NiNode> spScene = Template(kKillCountTemplate);
  if (!spScene || !DamageNumLayout::LayOutKillCount(spScene, m_aspTextures[TEX_KILL_COUNT], iCount)) return;
  NiPoint3 kStart = kHeadPoint, kEnd = kHeadPoint;
  if (pkCamera) {
    const NiPoint3 kRight = pkCamera->GetWorldRightVector();
    // With right = (1, 0, 0), up = (0, 0, 1) and the head at the origin, the end is (20, 0, 20)
    // and the start (70, 0, 20), so the text slides in from the right. Without a camera both
    // points are the head and it stays put.
    kEnd = kHeadPoint + pkCamera->GetWorldUpVector() * 20.0f + kRight * 20.0f;
    kStart = kEnd + kRight * 50.0f;
  }
  AddNumNode(DNK_KILL_COUNT, spScene, 0, kStart, false, false, kEnd);
}

// Common last step of the Add methods. Texts and kill counts must be laid out before they come
// here, as LayOutValue ignores their kinds.
void QdDamageNumMan::AddNumNode(int32_t iKind, NiNode* pkScene, int32_t iValue, const NiPoint3& kPosition,
                                bool bKeepBelowTop, bool bStartAnimations, const NiPoint3& kSecondPosition) {
  auto spNode = std::make_unique<DamageNumNode>();
  spNode->kind = iKind;
  spNode->scene = pkScene;
  spNode->value = iValue;
  spNode->position = kPosition;
  spNode->secondPosition = kSecondPosition;
  spNode->startTime = IWorld::GetCurrent()->GetAccumTime();
  spNode->keepBelowTop = bKeepBelowTop;
  if (!m_kNumbers.empty()) {
    // Numbers of one kind added at the same spot at the same moment would cover each other, so
    // each starts PILE_UP_DELAY after the one before: three added at time 10 start at 10, 10 +
    // delay and 10 + 2 * delay. Only the last entry is compared, so a different kind in between
    // breaks the chain.
    const DamageNumNode& kLast = *m_kNumbers.back();
    if (kLast.kind == iKind && kLast.position == kPosition && kLast.startTime >= spNode->startTime)
      spNode->startTime = kLast.startTime + PILE_UP_DELAY;
  }
  if (MovedByTemplate(iKind)) {
    pkScene->SetScale(1.0f);
    pkScene->SetTranslate(kPosition);
  }
  // Copied into the entry, so a later Init doesn't change the phase lengths of numbers already on
  // their way.
  spNode->scaleTime = GetScaleTime(iKind);
  spNode->moveTime = GetMoveTime(iKind);
  DamageNumLayout::LayOutValue(pkScene, iKind, iValue);
  m_kNumbers.push_back(std::move(spNode));
  if (bStartAnimations) {
    pkScene->UpdateProperties();
    NiTimeController::StartAnimations(pkScene, 0.0f);
    UpdateGeometryFlagsRecursive(pkScene, false);
  }
}

// fTime must run on the same clock as the accumulated time AddNumNode stores, since the phases
// subtract one from the other. Erasing an entry destroys its DamageNumNode, which the list owns.
bool QdDamageNumMan::Update(float fTime, float) {
  m_kNumbers.remove_if([&](const std::unique_ptr<DamageNumNode>& spNode) { return !Animate(*spNode, fTime); });
  return true;
}

// Moves one number on by one step and returns false when it is finished. At most one phase change
// happens per call, so a number whose hold ends now begins to move at the next Update.
bool QdDamageNumMan::Animate(DamageNumNode& kNode, float fTime) {
  switch (kNode.phase) {
    case APPEAR:
      Appear(kNode, fTime);
      break;
    case HOLD:
      if (kNode.kind == DNK_KILL_COUNT) {
        if (fTime - kNode.holdStart > KILL_COUNT_HOLD) {
          kNode.riseStart = fTime;
          // The second slide goes on in the direction of the first and is as long: from 70 to 20
          // on the way in gives 20 to -30 on the way out. The old start is saved because position
          // is overwritten before the difference is taken.
          const NiPoint3 kOld = kNode.position;
          kNode.position = kNode.secondPosition;
          kNode.secondPosition = kNode.secondPosition + (kNode.secondPosition - kOld);
          kNode.phase = RISE;
        }
      } else if (fTime - kNode.holdStart >= m_fHoldingTime) {
        kNode.riseStart = fTime;
        kNode.phase = RISE;
      }
      break;
    default: {
      // Same value as in Rise, which has faded the number to alpha 0 by the time this reaches 1,
      // so removing it causes no visible jump.
      const float t = PhaseT(fTime - kNode.riseStart, kNode.moveTime);
      Rise(kNode, fTime);
      if (t == 1.0f) return false;
    }
  }
  // Comes after the phase step, because Appear and Rise set the translation of most kinds anew and
  // would undo an earlier correction.
  if (kNode.keepBelowTop) KeepBelowScreenTop(kNode);
  return true;
}

void QdDamageNumMan::Appear(DamageNumNode& kNode, float fTime) {
  // Stays 0 while a piled-up number waits for its start time, which keeps its alpha at 0.
  const float t = PhaseT(fTime - kNode.startTime, kNode.scaleTime);
  NiNode& kScene = *kNode.scene;
  if (kNode.kind == DNK_KILL_COUNT) {
    // The slide takes only the first 36 percent of the phase (1 / 2.8), while the fade uses all of
    // it: t = 0.25 is 70 percent of the way at a quarter of the alpha.
    const float t7 = std::min(2.8f * t, 1.0f);
    kScene.SetScale(0.5f);
    kScene.SetTranslate(kNode.position + (kNode.secondPosition - kNode.position) * t7);
  } else if (!MovedByTemplate(kNode.kind)) {
    // Blends from the initial to the normal scale. With 2 and 1, t = 0.5 and the factor 0.4 of
    // DNK_EXP the result is 1.5 * 0.4 = 0.6.
    const float fScale = ((1.0f - t) * m_fInitialScale + t * m_fScale) * ScaleFactor(kNode.kind, true);
    kScene.SetScale(std::max(fScale, 0.0f));
    kScene.SetTranslate(kNode.position);
  }
  SetAlpha(&kScene, t);
  kScene.Update(fTime);
  if (t == 1.0f) {
    // The hold counts from the frame that completed the fade, so a long frame doesn't shorten it.
    kNode.holdStart = fTime;
    kNode.phase = HOLD;
  }
}

// Mirrors Appear: alpha falls from 1 to 0 and the scale goes from the normal to the target value.
void QdDamageNumMan::Rise(DamageNumNode& kNode, float fTime) {
  const float d = fTime - kNode.riseStart;
  const float t = PhaseT(d, kNode.moveTime);
  NiNode& kScene = *kNode.scene;
  if (kNode.kind == DNK_KILL_COUNT) {
    const float t7 = std::min(2.8f * t, 1.0f);
    kScene.SetScale(0.5f);
    kScene.SetTranslate(kNode.position + (kNode.secondPosition - kNode.position) * t7);
  } else if (!MovedByTemplate(kNode.kind)) {
    kScene.SetScale(((1.0f - t) * m_fScale + t * m_fMoveTargetScale) * ScaleFactor(kNode.kind, false));
    // Height follows elapsed time and not t: a speed of 30 after 0.5 gives 15 units. It is
    // measured from position, which stays fixed, so frame steps don't add up errors.
    kScene.SetTranslate(kNode.position + NiPoint3(0, 0, m_fMoveSpeed * d));
  }
  SetAlpha(&kScene, 1.0f - t);
  kScene.Update(fTime);
}

// 20 units below where the number's vertical line leaves the top of the
// view.
void QdDamageNumMan::KeepBelowScreenTop(DamageNumNode& kNode) {
  IWorld* pkWorld = IWorld::GetCurrent();
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (!pkWorld || !pkWorld->GetCamera() || !pkRenderer) return;
  const NiPlane& kTop = pkRenderer->GetFrustumPlanes().GetPlane(NiFrustumPlanes::TOP_PLANE);
  // The test point lies 20 units above the anchor. After a correction it falls on the plane
  // itself, so the next call finds nothing to move.
  const NiPoint3 p = kNode.scene->GetTranslate() + NiPoint3(0, 0, 20);
  const float fHere = kTop.Distance(p);
  // Zero or more means the point is on the inner side of the top plane.
  if (fHere >= 0.0f) return;
  const float fBelow = kTop.Distance(p - NiPoint3(0, 0, 100));
  // Equal distances mean the vertical line runs parallel to the plane and never meets it; the
  // division below would be by zero.
  if (fHere == fBelow) return;
  // With fHere = -10 and fBelow = 40 the cut is -10 / -50 * 100 = 20, and the anchor ends 20 units
  // lower than it was.
  const float fCut = fHere / (fHere - fBelow) * 100.0f;  // how far down the line meets the plane
  kNode.scene->SetTranslate(p - NiPoint3(0, 0, fCut + 20.0f));
  // Carries the new translation down to the planes before they are drawn.
  kNode.scene->Update(0.0f);
}

void QdDamageNumMan::Draw(QdRenderer* pkRenderer) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  if (!pkEngine || !pkEngine->GetD3DDevice() || !pkEngine->GetRenderState()) return;
  // Render state 7 is 0 only while the numbers are drawn. It is set to 1 afterwards whatever it
  // was before, so code drawing later finds 1.
  pkEngine->GetRenderState()->SetRenderState(7, 0);
  // Drawn in the order they were added.
  for (const auto& spNode : m_kNumbers) pkRenderer->CullAndDraw(spNode->scene);
  pkEngine->GetRenderState()->SetRenderState(7, 1);
}
