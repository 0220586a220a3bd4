/*
 * Keeps a chain of the actions entered in the combo and draws each as a key icon, with the
 * possible follow-ups hanging as child hints on the newest entry. OnNewActionEnter adds an entry
 * and pushes the older ones left, then AddNextAction fills in its hints. Update ages the nodes,
 * steps their scale and alpha, and removes entries whose scaleStart has become 0, while Draw shows
 * what is left. Init must have loaded the icon table first, since an action without a key picture
 * gets no node. The icons share one set of properties, so their individual fading lives in their
 * vertex colours.
 */
#include "client/ui/QdComboAdvisor.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/script/RuntimeGlobals.h"
#include "client/ui/DefaultTargetSize.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdUIReport.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"

QdComboAdvisor g_kComboAdvisor;

namespace {

// The centre of the newest key as fractions of the screen: halfway across and four fifths of the
// way down.
constexpr float kBaseX = 0.5f, kBaseY = 0.8f;
// Pixels between the centres of neighbouring hints, divided by the screen height where it is used.
constexpr float kHintStep = 36.0f;
// Left, top, right and bottom in texture pixels of the four burst pictures, a 2 x 2 grid read row
// by row.
constexpr int32_t kBurstFrames[4][4] = {{0, 0, 110, 110}, {110, 0, 220, 110}, {0, 110, 110, 220}, {110, 110, 220, 220}};

// The cast relies on MakeKeyIcon, which builds each icon on NiScreenElementsData.
NiScreenElementsData* DataOf(NiScreenElements* pkIcon) {
  return pkIcon ? static_cast<NiScreenElementsData*>(pkIcon->GetModelData()) : nullptr;
}

struct Rectangle {
  float left = 0, top = 0, width = 0, height = 0;
};

// Gives a rectangle of zeros for a missing icon, so callers can do arithmetic on it without a
// check of their own.
Rectangle RectangleOf(NiScreenElements* pkIcon) {
  Rectangle r;
  if (NiScreenElementsData* pkData = DataOf(pkIcon)) pkData->GetRectangle(0, r.left, r.top, r.width, r.height);
  return r;
}

// Transparency goes into the vertex colours because the alpha and material properties are shared
// by all icons. The colour mask tells the renderer that its copy of the colours is out of date.
void SetAlpha(NiScreenElements* pkIcon, float fAlpha) {
  NiScreenElementsData* pkData = DataOf(pkIcon);
  if (!pkData) return;
  pkData->SetColors(0, NiColorA(1, 1, 1, fAlpha));
  pkData->MarkAsChanged(NiGeometryData::COLOR_MASK);
}

// Reads one corner, which is enough since SetAlpha gives the whole polygon one colour. A missing
// icon counts as opaque.
float AlphaOf(NiScreenElements* pkIcon) {
  NiColorA kColour(1, 1, 1, 1);
  if (NiScreenElementsData* pkData = DataOf(pkIcon)) pkData->GetColor(0, 0, kColour);
  return kColour.a;
}

// The geometry is centred on its origin, so x and y are the icon's centre. Update carries the new
// translation into the world transform.
void Place(NiScreenElements* pkIcon, float x, float y) {
  if (!pkIcon) return;
  pkIcon->SetTranslate(NiPoint3(x, y, 0));
  pkIcon->Update(0.0f);
}

// A pixel rectangle over a texture as texture coordinates; none without a
// picture.
void PointAt(NiScreenElementsData& kData, const NiTexture* pkTexture, const int32_t (&aiRect)[4]) {
  // The division turns pixels into fractions: on a 220 x 220 picture the rectangle 110, 0, 220,
  // 110 would become 0.5, 0, 1, 0.5. Without a size the old coordinates stay, which also avoids
  // dividing by zero.
  const float tw = pkTexture ? static_cast<float>(pkTexture->GetWidth()) : 0.0f;
  const float th = pkTexture ? static_cast<float>(pkTexture->GetHeight()) : 0.0f;
  if (tw <= 0.0f || th <= 0.0f) return;
  kData.SetTextures(0, 0, static_cast<float>(aiRect[0]) / tw, static_cast<float>(aiRect[1]) / th,
                    static_cast<float>(aiRect[2]) / tw, static_cast<float>(aiRect[3]) / th);
}

// A pulse between 0.8 and 1.2 once the running scale has ended.
void Pulse(QdComboAdvisor::ComboHintNode& kNode, float fTime) {
  // Equal start and target mean that no scaling is running; UpdateNode makes them equal when the
  // time is up.
  if (kNode.scaleStart != kNode.scaleTarget) return;
  const bool bWasLarge = kNode.scaleTarget == 1.2f;
  kNode.scaleStart = bWasLarge ? 1.2f : 0.8f;
  kNode.scaleTarget = bWasLarge ? 0.8f : 1.2f;
  kNode.animationStart = fTime;
}

}  // namespace

// Defined here rather than in the header, which only forward-declares the scene classes: the
// NiPointer members need the full types to release their objects.
QdComboAdvisor::ComboHintNode::ComboHintNode() = default;

QdComboAdvisor::ComboHintNode::~ComboHintNode() = default;

// The count is reset together with the pointers, because loops over the children run up to
// childCount and use each pointer unchecked.
void QdComboAdvisor::ComboHintNode::ClearChildren() {
  for (auto& spChild : children) spChild.reset();
  childCount = 0;
}

QdComboAdvisor::QdComboAdvisor() = default;

QdComboAdvisor::~QdComboAdvisor() = default;

float QdComboAdvisor::Now() { return RuntimeGlobals::GetAccumTime(); }

void QdComboAdvisor::Init() {
  QdNifMan& kNifs = QdNifMan::Instance();
  m_spKeyTexture = kNifs.GetTexture("../Data/6_UI/main/comboKey.tga");
  m_spEffectTexture = kNifs.GetTexture("../Data/6_UI/skill/skKeyEf.tga");
  m_spMaterial = new NiMaterialProperty;
  m_spAlpha = new NiAlphaProperty;
  m_spAlpha->SetAlphaBlending(true);
  m_spAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  m_spAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  // The vertex colour is used as the emissive colour with emissive-only lighting, so the icons
  // show the colours set by SetAlpha and do not depend on scene lights.
  m_spVertexColor = new NiVertexColorProperty;
  m_spVertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  m_spVertexColor->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  m_spKeyTexturing = new NiTexturingProperty;
  m_spKeyTexturing->SetBaseTexture(m_spKeyTexture);
  m_spKeyTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  m_spEffectTexturing = new NiTexturingProperty;
  m_spEffectTexturing->SetBaseTexture(m_spEffectTexture);
  m_spEffectTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  m_iBurstFrame = 0;
  TiXmlDocument kDocument;
  // On failure the textures and properties are already in place but the icon table stays empty.
  // MakeKeyIcon then finds no key, and no action reaches the chain.
  if (!client::LoadXmlFile(kDocument, TREE_FILE)) {
    QdUIReport::Error("QdComboAdvisor::ParseXML", "Parse Failed [%s]", TREE_FILE);
    return;
  }
  ParseXml(kDocument.RootElement());
}

// Drops the icons along with the shared properties they hold, and empties the icon table, to which
// ParseXml only appends. The player pointer is not owned and stays as set.
void QdComboAdvisor::Terminate() {
  m_spKeyTexture = m_spEffectTexture = nullptr;
  m_spMaterial = nullptr;
  m_spAlpha = nullptr;
  m_spVertexColor = nullptr;
  m_spKeyTexturing = m_spEffectTexturing = nullptr;
  m_iBurstFrame = 0;
  m_bCharge = false;
  ResetComboAdvisor();
  m_kIcons.clear();
}

void QdComboAdvisor::ParseXml(const TiXmlNode* pkRoot) {
  if (!pkRoot) return;
  for (const TiXmlElement* pkTree = pkRoot->FirstChildElement(); pkTree; pkTree = pkTree->NextSiblingElement()) {
    if (pkTree->ValueStr() != "COMBO_TREE_ICON") {
      QdUIReport::XmlError("QdComboAdvisor::ParseXML", pkTree, "XmlParse: Incoreect Tag '%s'", pkTree->Value());
      continue;
    }
    for (const TiXmlElement* pkAction = pkTree->FirstChildElement("ACTION"); pkAction;
         pkAction = pkAction->NextSiblingElement("ACTION")) {
      ComboTreeIcon kIcon;
      for (const TiXmlAttribute* pkAttr = pkAction->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
        const std::string kName = pkAttr->Name();
        if (kName == "ID") {
          kIcon.id = pkAttr->Value();
        } else if (kName == "DIR") {
          kIcon.dir = pkAttr->Value();
        } else if (kName == "IconRect") {
          int32_t x = 0, y = 0, w = 0, h = 0;
          std::sscanf(pkAttr->Value(), "%d,%d,%d,%d", &x, &y, &w, &h);
          kIcon.left = x;
          kIcon.top = y;
          // The file gives x, y, width and height, while the icon keeps edges: "110,0,36,40"
          // becomes left 110, top 0, right 146, bottom 40.
          kIcon.right = x + w;
          kIcon.bottom = y + h;
        } else if (kName != "AlwaysBlink") {
          QdUIReport::XmlError("QdComboAdvisor::ParseComboTreeIcon", pkAction, "XmlParse: Incoreect Attr '%s'",
                               kName.c_str());
        }
      }
      m_kIcons.push_back(kIcon);
    }
  }
}

bool QdComboAdvisor::UsesOldCombo() const { return m_pkPlayer && m_pkPlayer->UsesOldCombo(); }

// Without a player or pilot there is nothing to check and the action passes; a pilot without an
// actor refuses it. A combo action passes only when the old combo is not in use, and any other
// action only with an ability type below 10.
bool QdComboAdvisor::PlayerAllows(const std::string& kAction, bool bWithWeapon) const {
  if (!m_pkPlayer || !m_pkPlayer->HasPilot()) return true;
  if (!m_pkPlayer->HasActor()) return false;
  if (m_pkPlayer->IsComboAction(kAction, bWithWeapon)) return !m_pkPlayer->UsesOldCombo();
  return m_pkPlayer->AbilityType1() < 10;
}

// Returns a new icon that no smart pointer holds yet, so the caller must store it in a NiPointer.
// It is null when the table has no key for the action and direction.
NiScreenElements* QdComboAdvisor::MakeKeyIcon(const std::string& kAction, const char* pcDirection) {
  const POINT2 kScreen = DefaultTargetSize();
  const float W = static_cast<float>(std::max(kScreen.x, 1)), H = static_cast<float>(std::max(kScreen.y, 1));
  const bool bHit = std::string(pcDirection) == "HIT";
  int32_t aiRect[4] = {};
  if (bHit) {
    std::copy(std::begin(kBurstFrames[m_iBurstFrame]), std::end(kBurstFrames[m_iBurstFrame]), aiRect);
  } else {
    // The first match in file order wins. An entry without a direction serves both LEFT and RIGHT,
    // so placed before a directed entry of the same action it hides that one.
    const auto kFound = std::find_if(m_kIcons.begin(), m_kIcons.end(), [&](const ComboTreeIcon& kIcon) {
      return kIcon.id == kAction && (kIcon.dir.empty() || kIcon.dir == pcDirection);
    });
    if (kFound == m_kIcons.end()) return nullptr;
    aiRect[0] = kFound->left;
    aiRect[1] = kFound->top;
    aiRect[2] = kFound->right;
    aiRect[3] = kFound->bottom;
  }
  // Pixels become fractions of the screen: a key 64 pixels wide on a 1280-pixel screen is 0.05
  // wide.
  const float w = static_cast<float>(std::abs(aiRect[2] - aiRect[0])) / W;
  const float h = static_cast<float>(std::abs(aiRect[3] - aiRect[1])) / H;
  auto* pkData = new NiScreenElementsData(false, true, 1, 1, 1, 4, 1, 2, 1);
  const int32_t iPolygon = pkData->Insert(4);
  // Centred on the origin, so that scaling grows the key around its middle and the translation is
  // its centre.
  pkData->SetRectangle(iPolygon, -w / 2, -h / 2, w, h);
  PointAt(*pkData, bHit ? m_spEffectTexture : m_spKeyTexture, aiRect);
  pkData->SetColors(iPolygon, NiColorA(1, 1, 1, 1));
  // Colours and texture coordinates are rewritten while the icon is shown, so the data is marked
  // as changing often.
  pkData->SetConsistency(NiGeometryData::VOLATILE);
  auto* pkIcon = new NiScreenElements(pkData);
  pkIcon->AttachProperty(m_spMaterial);
  pkIcon->AttachProperty(m_spAlpha);
  pkIcon->AttachProperty(m_spVertexColor);
  pkIcon->AttachProperty(bHit ? m_spEffectTexturing : m_spKeyTexturing);
  pkIcon->UpdateEffects();
  pkIcon->UpdateProperties();
  pkIcon->Update(0.0f);
  return pkIcon;
}

// The hit icon needs no table entry, so the result depends on finding both key directions. On
// false the callers drop the node.
bool QdComboAdvisor::MakeIcons(ComboHintNode& kNode) {
  kNode.icons[ICON_LEFT] = MakeKeyIcon(kNode.name, "LEFT");
  kNode.icons[ICON_RIGHT] = MakeKeyIcon(kNode.name, "RIGHT");
  kNode.icons[ICON_HIT] = MakeKeyIcon(kNode.name, "HIT");
  return kNode.icons[ICON_LEFT] && kNode.icons[ICON_RIGHT] && kNode.icons[ICON_HIT];
}

void QdComboAdvisor::OnNewActionEnter(const char* pcAction, bool bCharge) {
  const std::string kAction = pcAction ? pcAction : "";
  if (!PlayerAllows(kAction, true)) return;
  // Reset before MakeIcons, so that the new hit icon starts on the first burst picture.
  m_iBurstFrame = 0;
  m_bCharge = bCharge;
  // The old hints belong to the entry that is still last in the chain, so they must go before the
  // new one is appended.
  ClearNextAction();
  auto spNode = std::make_unique<ComboHintNode>();
  spNode->name = kAction;
  if (!MakeIcons(*spNode)) return;
  ComboHintNode* pkPrevious = m_kChain.empty() ? nullptr : m_kChain.back().get();
  spNode->created = Now();
  // Without the player's actor the node and its icons go at once.
  if (!m_pkPlayer || !m_pkPlayer->HasActor()) return;
  // The facing is kept as an icon index, 0 for ICON_LEFT and 1 for ICON_RIGHT, so an entered key
  // does not flip when the player turns later.
  spNode->side = m_pkPlayer->FacesLeft() ? 0 : 1;
  // The reference is taken before the move, which leaves spNode empty. The node must be in the
  // chain before SetNodeState, which finds the older entries from there.
  ComboHintNode& kNode = *spNode;
  m_kChain.push_back(std::move(spNode));
  SetNodeState(kNode, ENTERED, pkPrevious);
  // A sixth entry pushes out the oldest one.
  if (m_kChain.size() > MAX_CHAIN) m_kChain.pop_front();
}

// Hints attach to the newest entry, so OnNewActionEnter has to come first; with an empty chain the
// call does nothing. Beyond MAX_HINTS further actions are ignored.
void QdComboAdvisor::AddNextAction(const char* pcAction) {
  if (m_kChain.empty() || !pcAction || !*pcAction) return;
  const std::string kAction = pcAction;
  if (!PlayerAllows(kAction, false)) return;
  if (!m_pkPlayer || !m_pkPlayer->HasActor() || !m_pkPlayer->CanEnter(kAction)) return;
  ComboHintNode& kParent = *m_kChain.back();
  if (kParent.childCount >= MAX_HINTS) return;
  auto spChild = std::make_unique<ComboHintNode>();
  // A plain back pointer: the parent owns the child and so outlives it, and its address stays the
  // same while the list changes.
  spChild->parent = &kParent;
  spChild->name = kAction;
  spChild->index = kParent.childCount;
  if (!MakeIcons(*spChild)) return;
  spChild->created = Now();
  kParent.children[static_cast<size_t>(kParent.childCount++)] = std::move(spChild);
  // Every hint is placed again, not just the new one, because the column is centred by the number
  // of hints. This also restarts their scaling together.
  for (int32_t i = 0; i < kParent.childCount; ++i) SetNodeState(*kParent.children[static_cast<size_t>(i)], HINT, nullptr);
}

void QdComboAdvisor::ClearNextAction() {
  if (!m_kChain.empty()) m_kChain.back()->ClearChildren();
}

void QdComboAdvisor::ResetComboAdvisor() { m_kChain.clear(); }

// With blinking off the next Update returns the hints to half alpha. A scaling already under way
// runs to its target and stays there.
void QdComboAdvisor::SetHintBlink(bool bBlink) {
  for (auto& spEntry : m_kChain)
    for (int32_t i = 0; i < spEntry->childCount; ++i) {
      ComboHintNode& kChild = *spEntry->children[static_cast<size_t>(i)];
      if (kChild.state == HINT) kChild.blink = bBlink;
    }
}

// Marks the entries present now; later ones start unmarked. A marked entry pulses, and its life as
// the newest key drops to 1 s counted from its creation, so an older one ends at the next Update.
void QdComboAdvisor::SetFinal(bool bFinal) {
  for (auto& spEntry : m_kChain) spEntry->final = bFinal;
}

void QdComboAdvisor::SetNodeState(ComboHintNode& kNode, int32_t iState, ComboHintNode* pkOther) {
  kNode.state = iState;
  if (iState == NONE) return;
  // An entered key shrinks from 2.0 to 1.2; hints and previous keys go from 1.2 to 0.8.
  kNode.scaleStart = iState == ENTERED ? 2.0f : 1.2f;
  kNode.scaleTarget = iState == ENTERED ? 1.2f : 0.8f;
  kNode.animationStart = Now();
  // Must come before the loop below, since each older key takes its position from the next newer
  // one.
  PlaceNode(kNode, pkOther);
  if (iState == ENTERED) {
    ComboHintNode* pkCarried = pkOther;
    // Walks from the newest entry to the oldest, handing each the one just after it. With keys
    // 0.04 wide the centres come to 0.5, 0.44 and 0.38. The nested calls use PREVIOUS and so do
    // not start this loop again.
    for (auto it = m_kChain.rbegin(); it != m_kChain.rend(); ++it) {
      ComboHintNode* q = it->get();
      if (pkCarried && q != &kNode) SetNodeState(*q, PREVIOUS, pkCarried);
      pkCarried = q;
    }
  }
  const float a = iState == HINT ? 0.5f : 1.0f;
  SetAlpha(kNode.icons[ICON_LEFT], a);
  SetAlpha(kNode.icons[ICON_RIGHT], a);
  if (iState == ENTERED) SetAlpha(kNode.icons[ICON_HIT], a);
}

void QdComboAdvisor::PlaceNode(ComboHintNode& kNode, ComboHintNode* pkOther) {
  if (kNode.state == ENTERED) {
    for (auto& spIcon : kNode.icons) Place(spIcon, kBaseX, kBaseY);
  } else if (kNode.state == HINT) {
    if (!kNode.parent || !kNode.parent->icons[ICON_LEFT]) return;
    const float H = static_cast<float>(std::max(DefaultTargetSize().y, 1));
    const float wN = RectangleOf(kNode.icons[ICON_LEFT]).width;
    const float hP = RectangleOf(kNode.parent->icons[ICON_LEFT]).height;
    const float x = kBaseX + wN + 0.025f;
    // Centres the column on the lower edge of the parent key. At a height of 720 a step is 0.05,
    // so three hints lie at -0.075, -0.025 and 0.025 from that edge.
    const float y = kBaseY + hP / 2 - (static_cast<float>(kNode.parent->childCount) * kHintStep / H) / 2 +
                    static_cast<float>(kNode.index) * kHintStep / H;
    Place(kNode.icons[ICON_LEFT], x, y);
    Place(kNode.icons[ICON_RIGHT], x, y);
  } else if (kNode.state == PREVIOUS) {
    if (!pkOther || !pkOther->icons[ICON_LEFT]) return;
    const float x = pkOther->icons[ICON_LEFT]->GetTranslate().x;
    const float w = RectangleOf(pkOther->icons[ICON_LEFT]).width;
    Place(kNode.icons[ICON_LEFT], x - 1.5f * w, kBaseY);
    Place(kNode.icons[ICON_RIGHT], x - 1.5f * w, kBaseY);
  }
}

void QdComboAdvisor::Update(float fTime, float) {
  for (auto it = m_kChain.begin(); it != m_kChain.end();) {
    UpdateNode(**it, fTime);
    // A scaleStart of 0 is the sign that an entry is finished. UpdateEntered sets it on the whole
    // chain; entries already passed in this loop are erased by the next Update.
    it = (*it)->scaleStart == 0.0f ? m_kChain.erase(it) : std::next(it);
  }
  // The hints of the newest entry still there.
  if (m_kChain.empty()) return;
  ComboHintNode& kNewest = *m_kChain.back();
  for (int32_t i = 0; i < kNewest.childCount; ++i) UpdateNode(*kNewest.children[static_cast<size_t>(i)], fTime);
}

// Advances one picture per call, so the speed of the burst follows the update rate and not the
// clock.
void QdComboAdvisor::ShowBurstFrame(ComboHintNode& kNode) {
  if (m_iBurstFrame == 4) m_iBurstFrame = 0;
  if (NiScreenElementsData* pkData = DataOf(kNode.icons[ICON_HIT])) {
    PointAt(*pkData, m_spEffectTexture, kBurstFrames[m_iBurstFrame]);
    kNode.icons[ICON_HIT]->Update(0.0f);
  }
  ++m_iBurstFrame;
}

// False when the node's life ended and the chain is on its way out.
bool QdComboAdvisor::UpdateEntered(ComboHintNode& kNode, float fTime) {
  const float e = fTime - kNode.created;
  const float fLife = kNode.final || UsesOldCombo() ? 1.0f : 3.0f;
  if (kNode.childCount > 0 && e > fLife) kNode.ClearChildren();
  if (e > fLife) {
    // The newest entry takes the whole chain with it, which is why the older keys need no time
    // limit of their own.
    for (auto& spEntry : m_kChain) spEntry->scaleStart = spEntry->scaleTarget = 0.0f;
    return false;
  }
  // The burst lasts 0.2 s, or for the entry's whole life when the action was entered with charge.
  if (e < 0.2f || m_bCharge) {
    ShowBurstFrame(kNode);
  } else {
    SetAlpha(kNode.icons[ICON_HIT], 0.0f);
  }
  return true;
}

void QdComboAdvisor::UpdateNode(ComboHintNode& kNode, float fTime) {
  if (kNode.state == HINT) {
    // Flips between 0.5 and 1.0 on each update while blinking. The exact comparison works because
    // 0.5 is stored without rounding.
    const float a = kNode.blink && AlphaOf(kNode.icons[ICON_LEFT]) == 0.5f ? 1.0f : 0.5f;
    SetAlpha(kNode.icons[ICON_LEFT], a);
    SetAlpha(kNode.icons[ICON_RIGHT], a);
    SetAlpha(kNode.icons[ICON_HIT], 0.0f);
    if (kNode.blink) Pulse(kNode, fTime);
  } else if (kNode.state == ENTERED) {
    // Leaving here keeps the scale at 0. The Pulse at the end would otherwise restart a final
    // entry at 0.8, and Update would not erase it.
    if (!UpdateEntered(kNode, fTime)) return;
  } else if (kNode.state == PREVIOUS) {
    if (kNode.scaleStart == 0.0f) return;
    const float fLife = UsesOldCombo() ? 1.0f : 10.0f;
    if (kNode.childCount > 0 && fTime - kNode.created > fLife) kNode.ClearChildren();
    // SetNodeState makes the key opaque, and the first update after it halves the alpha; later
    // updates find 0.5 and leave the colours alone.
    if (AlphaOf(kNode.icons[ICON_LEFT]) == 1.0f) {
      SetAlpha(kNode.icons[ICON_LEFT], 0.5f);
      SetAlpha(kNode.icons[ICON_RIGHT], 0.5f);
    }
    SetAlpha(kNode.icons[ICON_HIT], 0.0f);
  }
  if (kNode.scaleStart != kNode.scaleTarget) {
    // Each scaling takes 0.1 s. From 2.0 to 1.2, after 0.05 s, k is 0.5 and the scale 1.6.
    const float k = std::min((fTime - kNode.animationStart) / 0.1f, 1.0f);
    const float s = kNode.scaleStart + (kNode.scaleTarget - kNode.scaleStart) * k;
    if (k == 1.0f) kNode.scaleStart = kNode.scaleTarget;
    for (auto& spIcon : kNode.icons) {
      if (!spIcon) continue;
      spIcon->SetScale(s);
      spIcon->Update(0.0f);
    }
  }
  if (kNode.final) Pulse(kNode, fTime);
}

void QdComboAdvisor::Draw(QdRenderer* pkRenderer) {
  if (!m_pkPlayer || !m_pkPlayer->HasActor()) return;
  const bool bFacing = m_pkPlayer->FacesLeft();
  const Qd2DString::DrawInfo kInfo;
  for (auto& spEntry : m_kChain) {
    // The burst is drawn before the key, so it lies behind it.
    if (spEntry->state == ENTERED) Qd2DString::DrawToRenderer(pkRenderer, spEntry->icons[ICON_HIT], 0, kInfo);
    Qd2DString::DrawToRenderer(pkRenderer, spEntry->icons[static_cast<size_t>(spEntry->side)], 0, kInfo);
  }
  if (m_kChain.empty()) return;
  ComboHintNode& kNewest = *m_kChain.back();
  for (int32_t i = 0; i < kNewest.childCount; ++i) {
    ComboHintNode& kChild = *kNewest.children[static_cast<size_t>(i)];
    Qd2DString::DrawToRenderer(pkRenderer, kChild.icons[ICON_HIT], 0, kInfo);
    // Hints follow the player's present facing, unlike the entered keys with their stored side.
    Qd2DString::DrawToRenderer(pkRenderer, kChild.icons[bFacing ? ICON_LEFT : ICON_RIGHT], 0, kInfo);
  }
}
