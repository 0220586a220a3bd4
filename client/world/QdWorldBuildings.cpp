// The emporium buildings of the map description: each with its scene
// object, the objects switched with it, its trigger and its NPC, opened and
// closed by id as the server reports the emporium.
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "client/world/QdBuildingObject.h"
#include "client/world/QdBuildingSceneObject.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr const char* kBuildingCaption = "[BUILDING OBJECT]";
constexpr float kDefaultBuildingAlpha = 0.3f;
// Lower bound for a board's scale, which keeps zero and negative values out.
constexpr float kSmallestSignScale = 0.01f;

constexpr const char* kSignParseFunction = "QdWorld::ParseXmlForBuilding";

// Replaces the point only when TakeFinites accepts the text; otherwise the caller's value stays.
void ReadSignPoint(const TiXmlElement& kElement, const char* pcText, NiPoint3& kPoint) {
  float afValues[3] = {0.0f, 0.0f, 0.0f};
  if (xmlvalue::TakeFinites(kSignParseFunction, kElement, "ADJUST", pcText, afValues, 3))
    kPoint = NiPoint3(afValues[0], afValues[1], afValues[2]);
}

// The array starts with the default colour, so a component the scan does not write keeps its
// default.
NiColorA SignColour(const char* pcText, const NiColorA& kDefault) {
  float afValues[4] = {kDefault.r, kDefault.g, kDefault.b, kDefault.a};
  xmlvalue::ScanFloats(pcText, afValues, 4);
  return NiColorA(afValues[0], afValues[1], afValues[2], afValues[3]);
}

// Reads one TEXT element. Attributes that are absent leave the line's own defaults, and unknown
// names are ignored.
BuildingSignBoard::Line ReadSignLine(const TiXmlElement& kText) {
  BuildingSignBoard::Line kLine;
  for (const TiXmlAttribute* pkAttr = kText.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const std::string kName = pkAttr->Name();
    const char* pcValue = pkAttr->Value();
    if (kName == "SLOT") {
      xmlvalue::ScanInts(pcValue, &kLine.slot, 1);
    } else if (kName == "ID") {
      xmlvalue::ScanInts(pcValue, &kLine.textId, 1);
    } else if (kName == "FONT") {
      kLine.font = pcValue;
    } else if (kName == "SCALE") {
      xmlvalue::TakeFinite(kSignParseFunction, kText, "SCALE", pcValue, kLine.scale);
    } else if (kName == "COLOR") {
      kLine.colour = SignColour(pcValue, kLine.colour);
    } else if (kName == "COLOR_LINE") {
      kLine.outlineColour = SignColour(pcValue, kLine.outlineColour);
      // The mere presence of COLOR_LINE turns the outline on, whatever its value gives.
      kLine.outline = true;
    } else if (kName == "ADJUST") {
      ReadSignPoint(kText, pcValue, kLine.adjust);
    } else if (kName == "LIMIT_WIDTH") {
      xmlvalue::ScanInts(pcValue, &kLine.limitWidth, 1);
    }
  }
  return kLine;
}

// Builds the board from its own attributes first, then adds its TEXT children as lines in document
// order.
BuildingSignBoard ReadSignBoard(const TiXmlElement& kElement) {
  BuildingSignBoard kBoard;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    const std::string kName = pkAttr->Name();
    if (kName == "TEXTURE") {
      kBoard.texture = pkAttr->Value();
    } else if (kName == "ADJUST") {
      ReadSignPoint(kElement, pkAttr->Value(), kBoard.adjust);
    } else if (kName == "SCALE") {
      // Starting from the present scale and storing only on success keeps the default when the
      // value is refused. A scale of 0 or -2 is raised to 0.01, while 1.5 stays as it is.
      float fScale = kBoard.scale;
      if (xmlvalue::TakeFinite(kSignParseFunction, kElement, "SCALE", pkAttr->Value(), fScale))
        kBoard.scale = std::max(fScale, kSmallestSignScale);
    }
  }
  for (const TiXmlElement* pkText = kElement.FirstChildElement("TEXT"); pkText != nullptr;
       pkText = pkText->NextSiblingElement("TEXT")) {
    kBoard.lines.push_back(ReadSignLine(*pkText));
  }
  return kBoard;
}

}  // namespace

// Wraps a named scene object for a building and keeps the wrapper in the world, so callers get a
// pointer they must not delete. Each call makes a new wrapper, even for a name wrapped before. The
// caller must have checked that the scene root exists; a null or unknown name gives null.
IBuildingWorldObject* QdWorld::BuildingSceneObject(const char* pcName) {
  NiAVObject* pkObject = pcName != nullptr ? m_spSceneRoot->FindByName(pcName) : nullptr;
  if (pkObject == nullptr) return nullptr;
  m_kBuildingSceneObjects.push_back(std::make_unique<QdBuildingSceneObject>(pkObject));
  return m_kBuildingSceneObjects.back().get();
}

// Collects the attributes and children first and makes the building at the end, because its
// constructor needs the NPC, which may stand anywhere among the children. Without a scene root or
// an ID attribute nothing is made.
void QdWorld::ParseXmlForBuilding(const TiXmlElement& kElement) {
  if (m_spSceneRoot == nullptr) return;
  const char* pcId = nullptr;
  const char* pcObject = nullptr;
  float fAlpha = kDefaultBuildingAlpha;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "ID") == 0 && pcId == nullptr) {
      pcId = pkAttr->Value();
    } else if (std::strcmp(pkAttr->Name(), "OBJECT") == 0) {
      pcObject = pkAttr->Value();
    } else if (std::strcmp(pkAttr->Name(), "ALPHA") == 0) {
      fAlpha = xmlvalue::ToFloat(pkAttr->Value());
    }
  }
  if (pcId == nullptr) return;
  int32_t iId = 0;
  xmlvalue::ScanInts(pcId, &iId, 1);
  // Checked before the cast to 16 bits, which would wrap: 65536 would become 0 and -1 would become
  // 65535, each taking another building's id.
  if (iId < 0 || iId > std::numeric_limits<uint16_t>::max()) {
    client::MessageBox(kBuildingCaption, "ID out of range : %s", pcId);
    return;
  }
  const auto usId = static_cast<uint16_t>(iId);
  // Takes the id with an empty slot before any child is read, so a duplicate is turned away before
  // it can place an NPC or create a trigger or sign. The slot is filled by the last statement, so
  // a return added in between would leave a null building in the map.
  auto kInserted = m_kContBuilding.emplace(usId, nullptr);
  if (!kInserted.second) {
    client::MessageBox(kBuildingCaption, "Overlapping ID[%d] : %d", usId, usId);
    return;
  }
  std::vector<std::pair<IBuildingWorldObject*, bool>> kToggles;
  QdTrigger* pkBuildingTrigger = nullptr;
  Kt::GUID kNpc;
  std::unique_ptr<QdBuildingObject::SignInfo> spSign;
  for (const TiXmlElement* pkChild = kElement.FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    const std::string kName = pkChild->Value();
    if (kName == "SIGNBOARD") {
      const BuildingSeams& kSeams = BuildingSeams::Get();
      const BuildingSignBoard kBoard = ReadSignBoard(*pkChild);
      // The sign hook may be unset, which counts as a null GUID. The building then gets no sign
      // from this element, and one from an earlier SIGNBOARD stays.
      const Kt::GUID kBalloon = kSeams.createSign ? kSeams.createSign(kBoard) : Kt::GUID();
      if (kBalloon.IsNotNull()) spSign.reset(new QdBuildingObject::SignInfo{kBalloon, kBoard.adjust});
    } else if (kName == "TOGGLE") {
      const char* pcToggle = pkChild->Attribute("OBJECT");
      const char* pcShow = pkChild->Attribute("ON_SHOW");
      // A missing OBJECT attribute also ends in the box, with an empty name. Only this toggle is
      // dropped; the building is still made.
      if (IBuildingWorldObject* pkToggle = BuildingSceneObject(pcToggle)) {
        // Only the exact text TRUE counts; a missing ON_SHOW or a lower-case true gives false.
        kToggles.emplace_back(pkToggle, pcShow != nullptr && std::strcmp(pcShow, "TRUE") == 0);
      } else {
        client::MessageBox(kBuildingCaption, "ToggleObject NotFound : %s", pcToggle != nullptr ? pcToggle : "");
      }
    } else if (kName == "TRIGGER") {
      QdTrigger* pkTrigger = nullptr;
      // Goes through a local so that a trigger that fails to parse does not displace an earlier
      // good one. Of several good ones the last is used.
      if (ParseXmlForTrigger(*pkChild, pkTrigger)) pkBuildingTrigger = pkTrigger;
    } else if (kName == "NPC") {
      Kt::GUID kPlaced;
      if (ParseXmlForNpc(*pkChild, kPlaced)) kNpc = kPlaced;
    }
  }
  // Of several NPCs the last one placed is the building's.
  auto spBuilding = std::make_unique<QdBuildingObject>(kNpc);
  for (const auto& [pkToggle, bOnShow] : kToggles) spBuilding->AddToggleObject(pkToggle, bOnShow);
  if (pkBuildingTrigger != nullptr) spBuilding->SetTrigger(pkBuildingTrigger);
  // The sign info is destroyed when this method returns, so Setup must copy what it wants to keep.
  // A missing or unknown OBJECT reaches Setup as null.
  spBuilding->Setup(BuildingSceneObject(pcObject), fAlpha, spSign.get());
  kInserted.first->second = std::move(spBuilding);
}

// False for an unknown id and for opening without a state; otherwise the building's own answer.
// Closing ignores pkState, so null is fine there.
bool QdWorld::SetBuildingActive(uint16_t usId, const QdBuildingObject::BuildingState* pkState, bool bActive) {
  const auto kFound = m_kContBuilding.find(usId);
  if (kFound == m_kContBuilding.end()) return false;
  if (!bActive) return kFound->second->Close();
  // The null test stands first, so the state is dereferenced only when there is one.
  return pkState != nullptr && kFound->second->Open(*pkState);
}
