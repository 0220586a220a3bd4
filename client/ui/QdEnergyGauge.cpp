/*
 * Draws a gauge on the screen for a world position: a frame, a bar cut to a ratio, and pieces that
 * fly off when the ratio falls. Init picks the pictures by kind, SetValue turns values into ratios
 * and starts pieces or a blink, UpdatePosition projects the anchor and places the rectangles,
 * Update advances time, and Draw decides whether to show them. Init must come before SetValue,
 * which uses the kind and the full bar width. The time given to Update has to run on the clock of
 * Now, which supplies the start times.
 */
#include "client/ui/QdEnergyGauge.h"

#include <algorithm>
#include <cmath>

#include "client/script/EtcConfigFlags.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/ui/DefaultTargetSize.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kFunction = "QdEnergyGauge::Init";
constexpr uint16_t kFlagsAll = NiScreenTexture::EVERYTHING_MASK;

bool& GaugeSwitch() {
  static bool s_bOn = true;
  return s_bOn;
}

void AssertLine(const char* pcExpression) {
  NiLogger(16, (std::string("[ASSERT](%s-%d) ") + pcExpression + "\n").c_str(), kFunction, __LINE__);
}

NiPointer<NiSourceTexture> Texture(const char* pcPath, const char* pcExpression) {
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(pcPath);
  // A missing texture is logged and passed on as null, which Picture, Width and Height accept.
  if (!spTexture) AssertLine(pcExpression);
  return spTexture;
}

// One rectangle (top, left, width, height, texture top, texture left) over
// the texture, white; null without the texture.
NiScreenTexture* Picture(NiTexture* pkTexture, int32_t iTop, int32_t iLeft, int32_t iWidth, int32_t iHeight,
                         int32_t iTexTop, int32_t iTexLeft, bool bModulate) {
  if (!pkTexture) return nullptr;
  auto* pkScreen = new NiScreenTexture(pkTexture);
  pkScreen->AddScreenRect(static_cast<int16_t>(iTop), static_cast<int16_t>(iLeft), static_cast<uint16_t>(iWidth),
                          static_cast<uint16_t>(iHeight), static_cast<uint16_t>(iTexTop),
                          static_cast<uint16_t>(iTexLeft), NiColorA(1, 1, 1, 1));
  if (bModulate) pkScreen->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  return pkScreen;
}

int32_t Width(NiTexture* pkTexture) { return pkTexture ? static_cast<int32_t>(pkTexture->GetWidth()) : 0; }
int32_t Height(NiTexture* pkTexture) { return pkTexture ? static_cast<int32_t>(pkTexture->GetHeight()) : 0; }

// The frame's size and texture top by kind, as the table gives them.
struct FrameCell {
  int32_t width, height, texTop;
};

// In these textures the bar lies on top and the frame under it, so texTop is also the bar's
// height. The frame is 6 larger than the bar in both directions: for kind 0, 96 = 90 + 6 and 18 =
// 12 + 6. For another kind kOut stays untouched, which UpdateFrameRect relies on.
bool FixedFrame(int32_t iKind, FrameCell& kOut) {
  switch (iKind) {
    case 0: kOut = {96, 18, 12}; return true;
    case 5:
    case 6: kOut = {96, 12, 6}; return true;
    case 7: kOut = {96, 14, 8}; return true;
    default: return false;
  }
}

}  // namespace

QdEnergyGauge::QdEnergyGauge() = default;

// The current value is passed as both before and after, so a new gauge starts without a piece or a
// blink.
QdEnergyGauge::QdEnergyGauge(CUnit* pkUnit) {
  m_fShownRatio = 0.0f;
  if (pkUnit && (pkUnit->UnitType() & UT_PET)) {
    const int32_t iKind = OverlayServices().PetClassAbil(pkUnit->GetAbil(2), pkUnit->GetAbil(1), 6010);
    Init(iKind, 0);
    SetValue(pkUnit->GetAbil(7023), pkUnit->GetAbil(105), pkUnit->GetAbil(105));
    CUnit* pkPlayer = OverlayServices().PlayerUnit();
    // Draw needs this to hold back the kind 6 gauge of a pet that is not the player's own.
    m_bMine = pkPlayer && pkUnit->GetCaller() == pkPlayer->GetID();
  } else if (pkUnit) {
    Init(pkUnit->GetAbil(6010), pkUnit->GetAbil(6015));
    SetValue(pkUnit->GetAbil(7003), pkUnit->GetAbil(101), pkUnit->GetAbil(101));
  }
  m_fShownSince = -1.0f;
}

QdEnergyGauge::~QdEnergyGauge() = default;

float QdEnergyGauge::Now() { return RuntimeGlobals::GetAccumTime(); }

void QdEnergyGauge::SetGaugesEnabled(bool bOn) { GaugeSwitch() = bOn; }

bool QdEnergyGauge::GaugesEnabled() { return GaugeSwitch(); }

NiScreenTexture* QdEnergyGauge::Frame() const { return m_spFrame; }
NiScreenTexture* QdEnergyGauge::Bar() const { return m_spBar; }
NiScreenTexture* QdEnergyGauge::PieceTemplate() const { return m_spPieceTemplate; }

void QdEnergyGauge::Init(int32_t iKind, int32_t iSubKind) {
  m_iKind = iKind;
  m_iSubKind = iSubKind;
  if (iKind != 3) m_kExtras.clear();
  BuildGeometry();
  StartBlink(0.0f);
  m_iExtraIndex = 0;
}

void QdEnergyGauge::BuildGeometry() {
  // The old pictures go first, so an unlisted kind ends with null pictures, which the placing and
  // drawing code checks for.
  m_spFrame = m_spBar = m_spPieceTemplate = nullptr;
  m_iBarOffsetX = m_iBarOffsetY = 3;
  switch (m_iKind) {
    case 0:
    case 5:
    case 6:
    case 7: {
      const char* pcPath = m_iKind == 0   ? "../Data/6_UI/main/mnMstEbar.dds"
                           : m_iKind == 7 ? "../Data/6_UI/skill/skEbar.dds"
                                          : "../Data/6_UI/main/mnMstEbar2.dds";
      FrameCell kFrame{};
      FixedFrame(m_iKind, kFrame);
      const int32_t iBarHeight = kFrame.texTop;
      NiPointer<NiSourceTexture> spTexture = Texture(pcPath, "spTex");
      m_spFrame = Picture(spTexture, 0, 0, kFrame.width, kFrame.height, kFrame.texTop, 0, true);
      m_spBar = Picture(spTexture, 3, 3, 90, iBarHeight, 0, 0, true);
      m_spPieceTemplate = Picture(spTexture, 0, 0, 90, iBarHeight, 0, 0, false);
      m_fFullWidth = 90.0f;
      break;
    }
    case 1: {
      NiPointer<NiSourceTexture> spFrame = Texture("../Data/6_UI/war/wrCrEngBg.tga", "spTexFrame");
      NiPointer<NiSourceTexture> spBar = Texture("../Data/6_UI/war/wrCrEngBar.tga", "spTexBar");
      m_spFrame = Picture(spFrame, 0, 0, Width(spFrame), Height(spFrame), 0, 0, true);
      m_spBar = Picture(spBar, 0, 0, Width(spBar), Height(spBar), 0, 0, true);
      m_spPieceTemplate = Picture(spBar, 0, 0, Width(spBar), Height(spBar), 0, 0, false);
      m_fFullWidth = static_cast<float>(Width(spBar));
      // Half the difference in size centres the bar: a frame 100 wide and a bar 80 wide give an
      // offset of 10.
      m_iBarOffsetX = (Width(spFrame) - Width(spBar)) >> 1;
      m_iBarOffsetY = (Height(spFrame) - Height(spBar)) >> 1;
      m_bDistanceScaling = true;
      break;
    }
    case 3: {
      NiPointer<NiSourceTexture> spTexture = Texture("../Data/6_UI/main/mnBarRBbg.tga", "spText");
      // Frame and bar are the upper and lower half of one texture, so h is both their height and
      // the bar's texture top.
      const int32_t w = Width(spTexture), h = Height(spTexture) >> 1;
      m_spFrame = Picture(spTexture, 0, 0, w, h, 0, 0, true);
      m_spBar = Picture(spTexture, 0, 0, w, h, h, 0, true);
      m_spPieceTemplate = Picture(spTexture, 0, 0, w, h, h, 0, true);
      m_fFullWidth = static_cast<float>(w);
      m_iBarOffsetX = m_iBarOffsetY = 0;
      NiPointer<NiSourceTexture> spExtra = Texture("../Data/6_UI/main/mnBarRBcc.tga", "spExtra1");
      const int32_t ew = Width(spExtra), eh = Height(spExtra) >> 1;
      for (const int32_t iTexTop : {eh, 0}) {
        if (NiScreenTexture* pkExtra = Picture(spExtra, 0, 0, ew, eh, iTexTop, 0, true)) m_kExtras.emplace_back(pkExtra);
      }
      break;
    }
    case 4: {
      NiPointer<NiSourceTexture> spFrame = Texture("../Data/6_UI/main/mnRBbarbg.tga", "spTexFrame");
      NiPointer<NiSourceTexture> spBar = Texture("../Data/6_UI/main/mnRBbar.tga", "spBarText");
      const int32_t w = Width(spBar), h = Height(spBar) >> 1;
      m_spFrame = Picture(spFrame, 0, 0, Width(spFrame), Height(spFrame), 0, 0, true);
      m_spBar = Picture(spBar, 0, 0, w, h, h, 0, true);
      m_spPieceTemplate = Picture(spBar, 0, 0, w, h, h, 0, true);
      m_fFullWidth = static_cast<float>(w);
      break;
    }
    default:
      break;
  }
}

// With a maximum of 200, 150 before and 100 after, the ratios are 0.75 and 0.5. A maximum of 0 or
// less skips the division, and the clamp keeps a value above the maximum from stretching the bar
// past its full width.
void QdEnergyGauge::SetValue(int32_t iMax, int32_t iBefore, int32_t iAfter) {
  m_iMaximum = iMax;
  float fBefore = iMax > 0 ? static_cast<float>(iBefore) / static_cast<float>(iMax) : 0.0f;
  float fCurrent = iMax > 0 ? static_cast<float>(iAfter) / static_cast<float>(iMax) : 0.0f;
  if (m_iKind == 3) {
    // Kind 3 shows what is missing from the maximum, so its ratio falls, and it blinks, when the
    // value rises.
    fBefore = 1.0f - fBefore;
    fCurrent = 1.0f - fCurrent;
  }
  m_fBeforeRatio = std::clamp(fBefore, 0.0f, 1.0f);
  m_fCurrentRatio = std::clamp(fCurrent, 0.0f, 1.0f);
  if (m_fShownRatio == -1.0f) m_fShownRatio = m_fBeforeRatio;
  if (m_fBeforeRatio > m_fCurrentRatio) {
    if (m_iKind == 3 || m_iKind == 4) {
      StartBlink(BLINK_TIME);
    } else {
      // AddPiece reads m_fCurrentRatio, so that must already hold the new ratio. Kind 6 gets the
      // piece but no blink.
      AddPiece(m_fBeforeRatio);
      StartBlink(m_iKind == 6 ? 0.0f : BLINK_TIME);
    }
  }
  m_fShownRatio = m_fCurrentRatio;
  SetBarRatio(m_fShownRatio);
}

// The piece stands for the part of the bar just lost and starts where the shortened bar ends.
// Going from 0.75 to 0.5 at a full width of 90, it starts 45 pixels right of the bar's left edge
// with a width ratio of 0.25. It keeps this start position and does not follow the gauge
// afterwards.
void QdEnergyGauge::AddPiece(float fBefore) {
  if (!m_spBar) return;
  const NiScreenTexture::ScreenRect& kBar = m_spBar->GetScreenRect(0);
  GaugePiece kPiece;
  kPiece.startX = kPiece.x =
      static_cast<float>(kBar.m_sPixLeft + static_cast<int16_t>(m_fFullWidth * m_fCurrentRatio));
  kPiece.startY = kPiece.y = static_cast<float>(kBar.m_sPixTop);
  kPiece.startRatio = m_fCurrentRatio;
  kPiece.widthRatio = fBefore - m_fCurrentRatio;
  kPiece.startTime = Now();
  m_kObjects.push_back(kPiece);
}

void QdEnergyGauge::SetBarRatio(float fRatio) {
  if (m_spBar) {
    m_spBar->GetScreenRect(0).m_usPixWidth = static_cast<uint16_t>(static_cast<int32_t>(m_fFullWidth * fRatio));
    m_spBar->AddChangeFlags(kFlagsAll);
  }
  UpdateFrameRect();
}

void QdEnergyGauge::UpdateFrameRect() {
  if (m_iMaximum == 0 || !IsShowing() || !m_spFrame) return;
  m_bVisible = true;
  NiScreenTexture::ScreenRect& kRect = m_spFrame->GetScreenRect(0);
  NiTexture* pkTexture = m_spFrame->GetTexture();
  FrameCell kCell{Width(pkTexture), Height(pkTexture), 0};
  if (m_iKind == 3) kCell = {Width(pkTexture), Height(pkTexture) >> 1, 0};
  else FixedFrame(m_iKind, kCell);
  kRect.m_usPixWidth = static_cast<uint16_t>(kCell.width);
  kRect.m_usPixHeight = static_cast<uint16_t>(kCell.height);
  kRect.m_usTexTop = static_cast<uint16_t>(kCell.texTop);
  kRect.m_usTexLeft = 0;
  const POINT2 kScreen = DefaultTargetSize();
  const int32_t iLeft = kRect.m_sPixLeft, iTop = kRect.m_sPixTop;
  // Any overlap with the screen counts as visible: with a width of 96, a left edge of -95 still
  // does and -96 does not. UpdatePosition therefore sets the place before it calls this method.
  if (!(iLeft < kScreen.x && iLeft + kCell.width > 0 && iTop < kScreen.y && iTop + kCell.height > 0))
    m_bVisible = false;
}

void QdEnergyGauge::StartBlink(float fLength) {
  m_bBlinking = fLength > 0.0f;
  m_bBlinkPhase = false;
  // With the last toggle at 0, the first step switches the phase on as soon as the clock itself is
  // past the interval, not one interval after the start.
  m_fLastToggle = 0.0f;
  m_fToggleInterval = BLINK_INTERVAL;
  m_fBlinkStart = Now();
  m_fBlinkLength = fLength;
}

void QdEnergyGauge::StepBlink(float fTime) {
  if (!m_bBlinking) return;
  if (fTime - m_fBlinkStart > m_fBlinkLength) {
    m_bBlinking = false;
    m_bBlinkPhase = false;
  } else if (fTime - m_fLastToggle > m_fToggleInterval) {
    m_bBlinkPhase = !m_bBlinkPhase;
    m_fLastToggle = fTime;
  }
}

void QdEnergyGauge::Update(float fTime, float) {
  // The callback both moves a piece and tells whether to remove it. Everything is computed from
  // the start values and the age, so the path does not depend on the frame rate.
  m_kObjects.remove_if([fTime](GaugePiece& kPiece) {
    const float a = fTime - kPiece.startTime;
    if (a > PIECE_LIFE) return true;
    kPiece.x = kPiece.startX + 100.0f * a;
    // Screen tops grow downwards, so the piece first rises a little and then drops as the squared
    // term takes over: at an age of 0.02 it is 1.52 above its start, at 0.1 it is 2 below.
    kPiece.y = kPiece.startY - 100.0f * a + 1200.0f * a * a;
    kPiece.alpha = std::max(0.0f, 1.0f - a / PIECE_LIFE);
    kPiece.scale = std::max(0.0f, 2.0f - 2.0f * a / PIECE_LIFE);
    kPiece.angle = 360.0f * a;
    return false;
  });
  StepBlink(fTime);
  if (m_iKind == 3 && !m_kExtras.empty()) {
    if (++m_iExtraIndex >= static_cast<int32_t>(m_kExtras.size())) m_iExtraIndex = 0;
  }
  if (!IsShowing()) return;
  // An empty bar ends the showing at once; otherwise it lasts m_fShowTime from the call of Show.
  if (m_fShownRatio == 0.0f || fTime - m_fShownSince >= m_fShowTime) m_fShownSince = -1.0f;
}

void QdEnergyGauge::Show() { m_fShownSince = Now(); }

void QdEnergyGauge::UpdatePosition(const NiPoint3& kPoint, NiCamera* pkCamera) {
  if (!m_spFrame || !pkCamera) return;
  NiScreenTexture::ScreenRect& kFrame = m_spFrame->GetScreenRect(0);
  // The shift follows the camera's up vector, so it stays vertical on the screen; a frame height
  // of 18 gives about 6.4 world units.
  m_kAnchor = kPoint - pkCamera->GetWorldUpVector() * (static_cast<float>(kFrame.m_usPixHeight) / 2.8f);
  float x = 0.0f, y = 0.0f;
  if (!pkCamera->ProjectWorldPoint(m_kAnchor, x, y, 1e-5f) || !m_spBar) {
    m_bVisible = false;
    return;
  }
  m_bVisible = true;
  const POINT2 kScreen = DefaultTargetSize();
  // x and y are fractions of the screen, with y counted upwards, hence 1 - y below. On a screen
  // 1024 wide, x = 0.5 and a frame 96 wide give 512 - 48 = 464 as the left edge.
  const int32_t iLeft = static_cast<int32_t>(static_cast<float>(kScreen.x) * x) - kFrame.m_usPixWidth / 2;
  const int32_t iTop = static_cast<int32_t>(static_cast<float>(kScreen.y) * (1.0f - y)) - kFrame.m_usPixHeight / 2;
  kFrame.m_sPixLeft = static_cast<int16_t>(iLeft);
  kFrame.m_sPixTop = static_cast<int16_t>(iTop);
  PlaceBar(static_cast<float>(iLeft), static_cast<float>(iTop), m_kAnchor, pkCamera);
  m_spFrame->AddChangeFlags(kFlagsAll);
  m_spBar->AddChangeFlags(kFlagsAll);
  for (auto& spExtra : m_kExtras) {
    NiScreenTexture::ScreenRect& kExtra = spExtra->GetScreenRect(0);
    kExtra.m_sPixLeft = static_cast<int16_t>(m_iKind == 3 ? iLeft + 124 : iLeft);
    kExtra.m_sPixTop = static_cast<int16_t>(m_iKind == 3 ? iTop - 15 : iTop);
    spExtra->AddChangeFlags(kFlagsAll);
  }
  UpdateFrameRect();
}

void QdEnergyGauge::PlaceBar(float fFrameLeft, float fFrameTop, const NiPoint3& kAnchor, NiCamera* pkCamera) {
  float fLeft = fFrameLeft + static_cast<float>(m_iBarOffsetX);
  float fTop = fFrameTop + static_cast<float>(m_iBarOffsetY);
  m_fScale = 1.0f;
  float fDistance = 0.0f;
  if (m_bDistanceScaling && OverlayServices().FollowCameraDistance(fDistance)) {
    const float fFar = fDistance * fDistance;
    const float fNear = (kAnchor - pkCamera->GetWorldLocation()).SqrLength();
    if (fNear > fFar && fFar > 0.0f) {
      // Both distances are squared. With a follow distance of 10 and the anchor 20 away, (400 -
      // 100) / 100 * 0.1 takes off 0.3 and leaves 0.7; the floor of 0.2 is reached at three times
      // the follow distance.
      m_fScale = std::max(0.2f, 1.0f - (fNear - fFar) / fFar * 0.1f);
      NiTexture* pkBar = m_spBar->GetTexture();
      // Moving the corner by half the lost size keeps the bar's centre in place: a width of 100 at
      // scale 0.7 shifts by 15.
      fLeft += static_cast<float>(Width(pkBar) >> 1) * (1.0f - m_fScale);
      fTop += static_cast<float>(Height(pkBar) >> 1) * (1.0f - m_fScale);
    }
  }
  NiScreenTexture::ScreenRect& kBar = m_spBar->GetScreenRect(0);
  kBar.m_sPixLeft = static_cast<int16_t>(fLeft);
  kBar.m_sPixTop = static_cast<int16_t>(fTop);
}

bool QdEnergyGauge::CanDraw() const {
  return GaugesEnabled() && m_bVisible && m_bDrawAllowed && m_fShownRatio > 0.0f;
}

bool QdEnergyGauge::IsShownNow() const {
  bool bShown = IsShowing();
  QdOverlayServices& kServices = OverlayServices();
  // In character selection or with an edit field focused, neither the key nor the switch counts,
  // and only a timed showing shows the gauge.
  if (!bShown && !kServices.InCharacterSelect() && !XUI::CXUI_Manager::Instance().FocusedEdit()) {
    bShown = kServices.IsActionKeyHeld(GAUGE_KEY_ACTION);
    // The switches the options' apply fills: a scene or a ground that hides
    // the bars clears them without touching the options.
    const bool bTurned = m_iKind == 6 ? g_bDisplayPetMPBar : g_bDisplayBattleHPBar;
    // With the switch on, the bars show by themselves and holding the key hides them; with it off,
    // the key shows them.
    if (bTurned) bShown = !bShown;
  }
  return bShown;
}

void QdEnergyGauge::Draw(QdRenderer* pkRenderer) {
  const bool bShown = IsShownNow();
  if (m_iKind == 6 && bShown && !m_bMine) return;
  // An odd sub kind is drawn even when IsShownNow says no, but CanDraw must still agree.
  if (!((bShown || (m_iSubKind & 1)) && CanDraw())) return;
  Qd2DString::DrawInfo kFrameInfo;
  if (m_bBlinkPhase) {
    kFrameInfo.addColor =
        NiColorA(CallScriptFloat("GetHpGaugeBlinkColorR"), CallScriptFloat("GetHpGaugeBlinkColorG"),
                 CallScriptFloat("GetHpGaugeBlinkColorB"), CallScriptFloat("GetHpGaugeBlinkColorA"));
  } else {
    kFrameInfo.addColor = NiColorA(0, 0, 0, 1);
  }
  kFrameInfo.scale = m_fScale;
  // The copy is taken before the scale centre is set: the frame scales about its middle, while
  // PlaceBar has already shifted the bar for its scale.
  Qd2DString::DrawInfo kBarInfo = kFrameInfo;
  kFrameInfo.scaleCenterX = kFrameInfo.scaleCenterY = 0.5f;
  if (m_spFrame) Qd2DString::DrawToRenderer(pkRenderer, m_spFrame, 0, kFrameInfo);
  if (m_spBar) Qd2DString::DrawToRenderer(pkRenderer, m_spBar, 0, kBarInfo);
  if (m_iKind == 3) {
    if (m_iExtraIndex < static_cast<int32_t>(m_kExtras.size()))
      Qd2DString::DrawToRenderer(pkRenderer, m_kExtras[static_cast<size_t>(m_iExtraIndex)], 0, kBarInfo);
  } else {
    for (auto& spExtra : m_kExtras) Qd2DString::DrawToRenderer(pkRenderer, spExtra, 0, kBarInfo);
  }
  DrawPieces(pkRenderer);
}

void QdEnergyGauge::DrawPieces(QdRenderer* pkRenderer) {
  if (!m_spPieceTemplate) return;
  NiScreenTexture::ScreenRect& kRect = m_spPieceTemplate->GetScreenRect(0);
  for (const GaugePiece& kPiece : m_kObjects) {
    // One template serves every piece, so its rectangle is rewritten right before each draw. Width
    // and texture left edge cut out the lost part: ratios of 0.25 and 0.5 at a full width of 90
    // take 22 pixels from texture column 45.
    kRect.m_sPixLeft = static_cast<int16_t>(kPiece.x);
    kRect.m_sPixTop = static_cast<int16_t>(kPiece.y);
    kRect.m_usPixWidth = static_cast<uint16_t>(static_cast<int32_t>(m_fFullWidth * kPiece.widthRatio));
    kRect.m_usTexLeft = static_cast<uint16_t>(static_cast<int32_t>(m_fFullWidth * kPiece.startRatio));
    kRect.m_kColor.a = kPiece.alpha;
    m_spPieceTemplate->AddChangeFlags(kFlagsAll);
    Qd2DString::DrawInfo kInfo;
    kInfo.scale = kPiece.scale * m_fScale;
    kInfo.rotation = kPiece.angle;
    kInfo.addColor = NiColorA(0, 0, 0, 0);
    Qd2DString::DrawToRenderer(pkRenderer, m_spPieceTemplate, 0, kInfo);
  }
}

// Draws the two pictures where they stand, without the blink, scale, extras, pieces or visibility
// checks of Draw.
void QdEnergyGauge::DrawFrameAndBar(QdRenderer* pkRenderer) {
  const Qd2DString::DrawInfo kInfo;
  if (m_spFrame) Qd2DString::DrawToRenderer(pkRenderer, m_spFrame, 0, kInfo);
  if (m_spBar) Qd2DString::DrawToRenderer(pkRenderer, m_spBar, 0, kInfo);
}
