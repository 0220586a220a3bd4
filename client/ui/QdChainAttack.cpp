/*
 * Shows a combo counter at the right of the screen: sliding digits with a label, and a stage
 * caption for each ten hits, joined by a bonus caption from the second stage on. AddLocalHit and
 * SyncServerCombo feed the count, and two tables by skill record where the two sources differ.
 * SetCombo only raises a flag; Update turns it into nodes and takes them through APPEARING,
 * RESTING and FADING until they are removed. Draw shows whatever the two lists hold. Init loads
 * the textures and must come before the first Update that adds a node.
 */
#include "client/ui/QdChainAttack.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/DefaultTargetSize.h"
#include "client/ui/Qd2DString.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDefMgr.h"

QdChainAttack g_kChainAttack;

namespace {

constexpr const char* kDigitTexture = "../Data/6_UI/main/mnNumCom.dds";
constexpr const char* kLabelTexture = "../Data/6_UI/main/combo.tga";
constexpr const char* kStageTexture = "../Data/6_UI/main/comboText.tga";
constexpr const char* kBonusTexture = "../Data/6_UI/main/expText.dds";
constexpr int32_t kLabelWidth = 130;
constexpr int32_t kLabelHeight = 40;
constexpr float kStageTextureWidth = 248.0f, kStageTextureHeight = 350.0f;
constexpr float kBonusTextureWidth = 256.0f, kBonusTextureHeight = 512.0f;
constexpr int32_t kBonusCellWidth = 150, kBonusCellHeight = 40;

struct Cell {
  int32_t x, y, w, h;
};

// In texture pixels: 0 to 4 stand in the upper row, 5 to 9 in the row at y 50. The widths differ,
// so each digit also sets its own advance.
constexpr Cell kDigitCells[10] = {{6, 0, 38, 47},   {62, 0, 24, 47},  {107, 0, 35, 47}, {157, 0, 37, 47},
                                  {205, 0, 41, 47}, {6, 50, 36, 47},  {57, 50, 37, 47}, {107, 50, 36, 47},
                                  {157, 50, 35, 47}, {207, 50, 36, 47}};
// One caption per stage, stacked without gaps and aligned to the right edge of the texture: each y
// is the previous y plus its height, and x plus w is 248 throughout.
constexpr Cell kStageCells[10] = {{140, 0, 108, 32}, {130, 32, 118, 35}, {149, 67, 99, 36}, {117, 103, 131, 35},
                                  {79, 138, 169, 34}, {50, 172, 198, 36}, {86, 208, 162, 35}, {65, 243, 183, 36},
                                  {0, 279, 248, 34},  {63, 313, 185, 37}};

bool CountsTowardCombo(int32_t iSkillNo) {
  const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
  // A skill without a definition does not count.
  return pkDef && pkDef->GetAbil(QdChainAttack::COMBO_SKILL_ABIL) != 0;
}

// A width that keeps the rectangle on the screen: one pixel short of the
// edge, none past it.
int32_t ClippedWidth(int32_t iLeft, int32_t iWidth, int32_t iScreenWidth) {
  if (iLeft >= iScreenWidth) return 0;
  // On a screen 1024 wide, a 38 pixel digit at 1000 is cut to 23.
  if (iLeft + iWidth >= iScreenWidth) return iScreenWidth - iLeft - 1;
  return iWidth;
}

NiMaterialProperty* MaterialOf(NiScreenElements* pkElement) {
  if (!pkElement) return nullptr;
  const NiAVObject::PropertyList& kProperties = pkElement->GetPropertyList();
  for (auto kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
    if (auto* pkMaterial = NiDynamicCast<NiMaterialProperty>(kProperties.Get(kPos).operator->())) return pkMaterial;
  }
  return nullptr;
}

// A null element is allowed, as a stage may have no bonus. Material alpha and vertex alpha are set
// apart because a carried bonus fades in by its material alone.
void Fade(NiScreenElements* pkElement, float fAlpha, float fVertexAlpha) {
  if (!pkElement) return;
  if (NiMaterialProperty* pkMaterial = MaterialOf(pkElement)) pkMaterial->SetAlpha(fAlpha);
  static_cast<NiScreenElementsData*>(pkElement->GetModelData())->SetColors(0, NiColorA(1, 1, 1, fVertexAlpha));
}

// The rectangle in screen fractions, scaled about its centre.
void PlaceScaled(NiScreenElements* pkElement, float fLeft, float fTop, float fWidth, float fHeight, float fScale) {
  if (!pkElement) return;
  // Half of the growth goes to each side: a width of 0.2 at scale 1.5 becomes 0.3 and the left
  // edge moves by 0.05. Scale 0 shrinks the rectangle to its centre.
  const float fW = fWidth * fScale, fH = fHeight * fScale;
  static_cast<NiScreenElementsData*>(pkElement->GetModelData())
      ->SetRectangle(0, fLeft - (fW - fWidth) / 2, fTop - (fH - fHeight) / 2, fW, fH);
}

}  // namespace

QdChainAttack::QdChainAttack() = default;

QdChainAttack::~QdChainAttack() = default;

float QdChainAttack::Now() { return RuntimeGlobals::GetAccumTime(); }

void QdChainAttack::Init() {
  Reset();
  QdNifMan& kNifs = QdNifMan::Instance();
  m_spDigitTexture = kNifs.GetTexture(kDigitTexture);
  m_spLabelTexture = kNifs.GetTexture(kLabelTexture);
  m_spStageTexture = kNifs.GetTexture(kStageTexture);
  m_spBonusTexture = kNifs.GetTexture(kBonusTexture);
}

void QdChainAttack::Reset() {
  ClearNodes();
  // Zero means that no hit has come yet, and Update then skips the time-out.
  m_fLastHitTime = 0.0f;
  m_iCombo = 0;
  m_iLastServerCount = 0;
  m_kSurplus.clear();
  m_kPredicted.clear();
  m_bNewNumberPending = false;
  m_fFadeTime = 0.2f;
  m_fAppearTime = 0.1f;
  // No stage shown yet; stage numbers start at 0, so 0 could not say this.
  m_iLastStage = -1;
}

// Unlike Reset this also lets go of the textures, so Init must run again before new nodes are
// made.
void QdChainAttack::Terminate() {
  ClearNodes();
  m_spDigitTexture = nullptr;
  m_spLabelTexture = nullptr;
  m_spStageTexture = nullptr;
  m_spBonusTexture = nullptr;
}

void QdChainAttack::ClearNodes() {
  m_kNumbers.clear();
  m_kStages.clear();
}

void QdChainAttack::SetCombo(int32_t iCombo) {
  m_fLastHitTime = Now();
  m_iCombo = iCombo;
  // A count of 1 restarts the time-out but shows no number. Several hits between two updates set
  // the same flag, so only the last count gets a node.
  if (iCombo >= 2) m_bNewNumberPending = true;
}

// A surplus means the server has counted hits of this skill that were not yet reported here, and
// this hit uses one up: a surplus of 2 goes to 1, and the next hit erases the entry. Without a
// surplus the hit runs ahead of the server and is noted in m_kPredicted.
void QdChainAttack::AddLocalHit(int32_t iSkillNo) {
  if (!CountsTowardCombo(iSkillNo)) return;
  const auto kSurplus = m_kSurplus.find(iSkillNo);
  if (kSurplus != m_kSurplus.end()) {
    if (kSurplus->second > 0) {
      --kSurplus->second;
      SetCombo(m_iCombo + 1);
    }
    if (kSurplus->second == 0) m_kSurplus.erase(kSurplus);
    return;
  }
  // Predictions are stored as negative numbers: three hits ahead of the server stand as -3.
  --m_kPredicted[iSkillNo];
  SetCombo(m_iCombo + 1);
}

void QdChainAttack::SyncServerCombo(int32_t iCombo, int32_t iSkillNo) {
  // The step is measured from the server's previous count, not from the count shown here, which
  // local hits may have moved.
  const int32_t iStep = iCombo - m_iLastServerCount;
  m_iLastServerCount = iCombo;
  if (iCombo == 0) {
    // A count of zero ends the combo at once: the nodes vanish without fading.
    ClearNodes();
    m_kSurplus.clear();
    m_kPredicted.clear();
    m_iCombo = 0;
    m_iLastStage = -1;
    return;
  }
  // One more on the server is always one more here, whatever the local
  // reports said.
  if (iStep == 1) {
    SetCombo(m_iCombo + 1);
    return;
  }
  // A larger step does not change the shown count or the time-out. It first settles predictions,
  // and what is left becomes a surplus that later local hits turn into count.
  int32_t iRest = iStep;
  const auto kPredicted = m_kPredicted.find(iSkillNo);
  if (kPredicted != m_kPredicted.end()) {
    const int32_t iPending = kPredicted->second;
    // With -3 pending, a step of 2 leaves -1 and no rest. A step of 5 clears the entry and leaves
    // 2 for the surplus.
    if (iRest < std::abs(iPending)) {
      kPredicted->second = iPending + iRest;
      iRest = 0;
    } else {
      iRest += iPending;
      kPredicted->second = 0;
    }
    if (kPredicted->second == 0) m_kPredicted.erase(kPredicted);
  }
  if (iRest > 0) m_kSurplus[iSkillNo] += iRest;
}

// fTime must come from the same clock as Now(), because the ages of hits and nodes are differences
// between the two.
void QdChainAttack::Update(float fTime, float) {
  if (m_fLastHitTime != 0.0f && fTime - m_fLastHitTime > TIME_OUT) {
    // Runs at every update after the time-out, which is harmless since nodes already fading are
    // left alone. The count itself is kept until the server sends 0 or Reset is called.
    FadeOutAll(fTime);
  } else if (m_bNewNumberPending) {
    m_bNewNumberPending = false;
    AddNewComboNumNode(m_iCombo);
  }
  // The update functions return false when a node is finished, and that removes it here.
  m_kNumbers.remove_if([&](const std::unique_ptr<ComboNumNode>& spNode) { return !UpdateComboNumNode(spNode.get(), fTime); });
  m_kStages.remove_if([&](const std::unique_ptr<StageNode>& spNode) { return !UpdateStageNode(spNode.get(), fTime); });
}

void QdChainAttack::FadeOutNumber(ComboNumNode& kNode, float fTime) {
  if (kNode.state == APPEARING) {
    // A number still sliding in is allowed to arrive first; UpdateComboNumNode carries out the
    // request once the node rests.
    kNode.fadeRequested = true;
  } else if (kNode.state == RESTING) {
    kNode.state = FADING;
    kNode.startX = kNode.targetX;
    kNode.startY = kNode.targetY;
    // The number rises by 50 pixels while it fades.
    kNode.targetY -= 50;
    kNode.stateTime = fTime;
  }
}

void QdChainAttack::FadeOutAll(float fTime) {
  for (auto& spNode : m_kNumbers) FadeOutNumber(*spNode, fTime);
  for (auto& spStage : m_kStages) {
    if (spStage->state == FADING) continue;
    // Stages, unlike numbers, do not wait for their appearance to end.
    spStage->state = FADING;
    spStage->stateTime = fTime;
  }
}

void QdChainAttack::AddNewComboNumNode(int32_t iCombo) {
  // The flag can outlive its count: if the server sends 0 between SetCombo and Update, the count
  // is 0 here and nothing must appear.
  if (iCombo < 1) return;
  AddStageNode(iCombo);
  const float fNow = Now();
  auto spNode = std::make_unique<ComboNumNode>();
  spNode->m_spNumber = new NiScreenTexture(m_spDigitTexture);
  spNode->label = new NiScreenTexture(m_spLabelTexture);
  spNode->m_spNumber->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  spNode->label->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  spNode->stateTime = fNow;
  // Done before the new node joins the list, or it would be asked to fade as well.
  for (auto& spOlder : m_kNumbers) FadeOutNumber(*spOlder, fNow);

  const std::string kText = std::to_string(iCombo);
  int32_t aiDigit[MAX_DIGITS] = {};
  int32_t iTotal = 0;
  // Keeps the loops within aiDigit.
  spNode->digits = static_cast<int32_t>(std::min<size_t>(kText.size(), MAX_DIGITS));
  for (int32_t i = 0; i < spNode->digits; ++i) {
    aiDigit[i] = kText[static_cast<size_t>(i)] - '0';
    if (aiDigit[i] < 0 || aiDigit[i] > 9) {
      NiLogger(16, "[ASSERT](%s-%d) iNumberIndex>=0 && iNumberIndex<=9\n", "QdChainAttack::AddNewComboNumNode",
               __LINE__);
      aiDigit[i] = -1;
      continue;
    }
    spNode->advances[i] = kDigitCells[aiDigit[i]].w;
    // Digits overlap, each moving the next one on by 70 percent of its width, rounded down. For
    // "12" the widths 24 and 35 give 16 + 24 = 40.
    iTotal += static_cast<int32_t>(0.7f * static_cast<float>(spNode->advances[i]));
  }
  const POINT2 kScreen = DefaultTargetSize();
  // Leaves room for the digits and the label up to the screen's edge: 1024 - 130 - 40 = 854 for
  // "12". The slide starts further right, at 904.
  spNode->targetX = kScreen.x - kLabelWidth - iTotal;
  spNode->targetY = static_cast<int32_t>(0.4f * static_cast<float>(kScreen.y));
  spNode->startX = kScreen.x - 120;
  spNode->startY = spNode->targetY;

  const NiColorA kWhite(1, 1, 1, 1);
  int32_t x = spNode->targetX;
  for (int32_t i = 0; i < spNode->digits; ++i) {
    const Cell kCell = aiDigit[i] >= 0 ? kDigitCells[aiDigit[i]] : Cell{0, 0, 0, 0};
    // Top is passed before left, both for the screen and for the texture, hence y before x. The
    // left positions are provisional: Update runs UpdateComboNumNode right after adding a node,
    // and that closes the digits up.
    spNode->m_spNumber->AddScreenRect(static_cast<int16_t>(spNode->targetY), static_cast<int16_t>(x),
                                      static_cast<uint16_t>(kCell.w), static_cast<uint16_t>(kCell.h),
                                      static_cast<uint16_t>(kCell.y), static_cast<uint16_t>(kCell.x), kWhite);
    x += spNode->advances[i];
  }
  spNode->label->AddScreenRect(static_cast<int16_t>(spNode->targetY + 10), static_cast<int16_t>(x), kLabelWidth,
                               kLabelHeight, 0, 0, kWhite);
  m_kNumbers.push_back(std::move(spNode));
}

// Returns false when the node is to be removed: after its fade, or when the node or one of its
// textures is missing.
bool QdChainAttack::UpdateComboNumNode(ComboNumNode* pkNode, float fTime) {
  if (!pkNode) {
    NiLogger(16, "[ASSERT](%s-%d) pkNode\n", "QdChainAttack::UpdateComboNumNode", __LINE__);
    return false;
  }
  if (!pkNode->m_spNumber || !pkNode->label) {
    NiLogger(16, "[ASSERT](%s-%d) pkNode->m_spNumber\n", "QdChainAttack::UpdateComboNumNode", __LINE__);
    return false;
  }
  NiScreenTexture& kDigits = *pkNode->m_spNumber;
  NiScreenTexture::ScreenRect& kLabel = pkNode->label->GetScreenRect(0);
  const float e = fTime - pkNode->stateTime;
  const uint32_t uiDigits = kDigits.GetNumScreenRects();
  if (pkNode->state == APPEARING) {
    // min returns exactly 1.0f once the time is up, so the test t == 1.0f below is reliable.
    const float t = std::min(e / m_fAppearTime, 1.0f);
    const int32_t iScreenWidth = DefaultTargetSize().x;
    int32_t x = pkNode->startX + static_cast<int32_t>(static_cast<float>(pkNode->targetX - pkNode->startX) * t);
    for (uint32_t i = 0; i < uiDigits; ++i) {
      NiScreenTexture::ScreenRect& kRect = kDigits.GetScreenRect(i);
      // The clipped width also sets the advance, so digits pushed past the edge add nothing and
      // the label follows directly. A label at 944 on a 1024 screen is cut to 79.
      const int32_t iWidth = ClippedWidth(x, pkNode->advances[i], iScreenWidth);
      kRect.m_sPixLeft = static_cast<int16_t>(x);
      kRect.m_kColor.a = t;
      kRect.m_usPixWidth = static_cast<uint16_t>(iWidth);
      x += static_cast<int32_t>(0.7f * static_cast<float>(iWidth));
    }
    kLabel.m_sPixLeft = static_cast<int16_t>(x);
    kLabel.m_kColor.a = t;
    kLabel.m_usPixWidth = static_cast<uint16_t>(ClippedWidth(x, kLabelWidth, iScreenWidth));
    // The rectangles were changed through references, so the texture has to be told to rebuild its
    // geometry.
    kDigits.AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
    pkNode->label->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
    if (t == 1.0f) {
      pkNode->stateTime = fTime;
      pkNode->state = RESTING;
    }
  } else if (pkNode->state == RESTING) {
    if (pkNode->fadeRequested) FadeOutNumber(*pkNode, fTime);
  } else {
    const float t = std::min(e / m_fFadeTime, 1.0f);
    // Moves from startY to the target FadeOutNumber set: from 307 to 257, the halfway point is
    // 282.
    const int32_t y = pkNode->startY + static_cast<int32_t>(static_cast<float>(pkNode->targetY - pkNode->startY) * t);
    for (uint32_t i = 0; i < uiDigits; ++i) {
      kDigits.GetScreenRect(i).m_sPixTop = static_cast<int16_t>(y);
      kDigits.GetScreenRect(i).m_kColor.a = 1.0f - t;
    }
    kLabel.m_sPixTop = static_cast<int16_t>(y);
    kLabel.m_kColor.a = 1.0f - t;
    kDigits.AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
    pkNode->label->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
    if (t == 1.0f) return false;
  }
  return true;
}

// The four edges are fractions of the texture. The element has no owner until the caller stores
// it, and its rectangle stays empty until LayOutStage places it.
NiScreenElements* QdChainAttack::MakeStageElement(NiTexture* pkTexture, float fLeft, float fTop, float fRight,
                                                  float fBottom) {
  auto* pkData = new NiScreenElementsData(false, true, 1, 1, 1, 4, 1, 2, 1);
  const int32_t iPolygon = pkData->Insert(4);
  pkData->SetRectangle(iPolygon, 0, 0, 0, 0);
  pkData->SetTextures(iPolygon, 0, fLeft, fTop, fRight, fBottom);
  pkData->SetColors(iPolygon, NiColorA(1, 1, 1, 1));
  auto* pkElement = new NiScreenElements(pkData);
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  pkTexturing->SetBaseTexture(pkTexture);
  pkElement->AttachProperty(pkTexturing);
  // Each element gets its own material, because Fade changes the alpha and a shared one would fade
  // the other captions too.
  pkElement->AttachProperty(new NiMaterialProperty);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  pkElement->AttachProperty(pkAlpha);
  auto* pkVertexColor = new NiVertexColorProperty;
  pkVertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  pkVertexColor->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  pkElement->AttachProperty(pkVertexColor);
  pkElement->UpdateProperties();
  return pkElement;
}

void QdChainAttack::AddStageNode(int32_t iCombo) {
  // Combos 10 to 19 give stage 0, 95 gives 8, and 100 or more gives 9, the last entry of
  // kStageCells. Below 10 the result is -1 and nothing is added.
  const int32_t iStage = std::min(iCombo, 100) / 10 - 1;
  if (iStage == m_iLastStage || iStage < 0) return;
  m_iLastStage = iStage;
  auto spNode = std::make_unique<StageNode>();
  spNode->stageNo = iStage;
  spNode->stateTime = Now();
  const Cell& kCell = kStageCells[iStage];
  spNode->stage = MakeStageElement(m_spStageTexture, static_cast<float>(kCell.x) / kStageTextureWidth,
                                   static_cast<float>(kCell.y) / kStageTextureHeight,
                                   static_cast<float>(kCell.x + kCell.w) / kStageTextureWidth,
                                   static_cast<float>(kCell.y + kCell.h) / kStageTextureHeight);
  if (iStage > 0) {
    // Two stages share a bonus cell: 1 and 2 give 0, 3 and 4 give 1, and 9 gives 4. Cell 1 covers
    // the texture rows from 40 to 80.
    const int32_t iBonus = (iStage + 1) / 2 - 1;
    spNode->bonus = MakeStageElement(m_spBonusTexture, 0.0f,
                                     static_cast<float>(kBonusCellHeight * iBonus) / kBonusTextureHeight,
                                     static_cast<float>(kBonusCellWidth) / kBonusTextureWidth,
                                     static_cast<float>(kBonusCellHeight * (iBonus + 1)) / kBonusTextureHeight);
  }
  // Going from stage 1 to 2 the bonus cell stays the same, so the older node gives its bonus up
  // and the new one shows it at full size from the start. Otherwise the same caption would fade
  // out and grow in at once.
  if (iStage % 2 == 0 && !m_kStages.empty()) {
    m_kStages.back()->bonus = nullptr;
    spNode->bonusCarried = true;
  }
  for (auto& spOlder : m_kStages) {
    if (spOlder->state == FADING) continue;
    spOlder->state = FADING;
    spOlder->stateTime = spNode->stateTime;
  }
  LayOutStage(*spNode, 0.0f);
  m_kStages.push_back(std::move(spNode));
}

void QdChainAttack::LayOutStage(StageNode& kNode, float fScale) {
  const POINT2 kScreen = DefaultTargetSize();
  // Avoids dividing by zero; the rectangles stay as they were.
  if (kScreen.x <= 0 || kScreen.y <= 0) return;
  const float W = static_cast<float>(kScreen.x), H = static_cast<float>(kScreen.y);
  const Cell& kCell = kStageCells[kNode.stageNo];
  // Cut to a whole pixel before it becomes a fraction: at height 768, 357.2 becomes 357.
  const float fStageTop = static_cast<float>(static_cast<int32_t>(0.4f * H + 50.0f)) / H;
  // The caption ends 20 pixels from the right edge whatever its width; the bonus, 150 wide from
  // 160 short of the edge, ends 10 pixels from it.
  PlaceScaled(kNode.stage, static_cast<float>(kScreen.x - kCell.w - 20) / W, fStageTop,
              static_cast<float>(kCell.w) / W, static_cast<float>(kCell.h) / H, fScale);
  const float fBonusTop = static_cast<float>(static_cast<int32_t>(0.4f * H + 90.0f)) / H;
  PlaceScaled(kNode.bonus, static_cast<float>(kScreen.x - 160) / W, fBonusTop, static_cast<float>(kBonusCellWidth) / W,
              static_cast<float>(kBonusCellHeight) / H, kNode.bonusCarried ? 1.0f : fScale);
}

// Returns false once the fade is over. A resting stage needs no work and waits until a newer stage
// or the time-out sets it fading.
bool QdChainAttack::UpdateStageNode(StageNode* pkNode, float fTime) {
  if (!pkNode) return false;
  const float e = fTime - pkNode->stateTime;
  if (pkNode->state == APPEARING) {
    const float t = std::min(e / m_fAppearTime, 1.0f);
    LayOutStage(*pkNode, t);
    Fade(pkNode->stage, t, t);
    // A carried bonus keeps its size and full vertex colours; its material
    // still fades in with the stage.
    Fade(pkNode->bonus, t, pkNode->bonusCarried ? 1.0f : t);
    if (t == 1.0f) {
      pkNode->stateTime = fTime;
      pkNode->state = RESTING;
    }
  } else if (pkNode->state == FADING) {
    const float t = std::min(e / m_fFadeTime, 1.0f);
    // While fading, the caption grows from its normal size to twice that, about its centre; a
    // carried bonus keeps its size.
    LayOutStage(*pkNode, 1.0f + t);
    Fade(pkNode->stage, 1.0f - t, 1.0f - t);
    Fade(pkNode->bonus, 1.0f - t, 1.0f - t);
    if (t == 1.0f) return false;
  }
  return true;
}

void QdChainAttack::Draw(QdRenderer* pkRenderer) {
  const Qd2DString::DrawInfo kInfo;
  // Older nodes come first in the lists, so newer ones are drawn over them.
  for (const auto& spNode : m_kNumbers) {
    Qd2DString::DrawToRenderer(pkRenderer, spNode->m_spNumber, 0, kInfo);
    Qd2DString::DrawToRenderer(pkRenderer, spNode->label, 0, kInfo);
  }
  for (const auto& spStage : m_kStages) {
    Qd2DString::DrawToRenderer(pkRenderer, spStage->stage, 0, kInfo);
    if (spStage->bonus) Qd2DString::DrawToRenderer(pkRenderer, spStage->bonus, 0, kInfo);
  }
}
