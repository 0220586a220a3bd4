/*
 * Puts a conversation's actors into the "QuestDepend" UI model and keeps the table of NPC faces by
 * ID. The two halves share no state: the actors come from the content now shown, the faces from an
 * XML file. Parsing replaces the whole table and the lookup copies one entry out, both under
 * m_kFaceLock, so a lookup during a reload waits for it to finish.
 */
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "base/text/SplitAndStrip.h"
#include "base/text/TextConvert.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/quest/QdQuestFullScreenDialog.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr const char* kDependModel = "QuestDepend";
// Where the actors of a conversation stand, in their order; the offset
// moves them all into the model's view.
const NiPoint3 kDependPositions[] = {NiPoint3(-30.0f, 0.0f, 0.0f), NiPoint3(-75.0f, 0.0f, 0.0f),
                                     NiPoint3(15.0f, 0.0f, 0.0f), NiPoint3(-120.0f, 0.0f, 0.0f),
                                     NiPoint3(60.0f, 0.0f, 0.0f)};
// Added to each position above: the first actor, at (-30, 0, 0), ends up at (-50, 150, -65).
const NiPoint3 kDependOffset(-20.0f, 150.0f, -65.0f);

}  // namespace

void QdQuestFullScreenDialog::ShowDependActors(XUI::CXUI_Wnd* pkWnd) const {
  const std::wstring& kActors = m_kContent.kDependActors;
  QdUIModel* pkModel = kActors.empty() ? nullptr : QdUIModelContainer::Instance().FindUIModel(kDependModel);
  // Set before the early return, so a conversation without actors hides the frame an earlier one
  // left visible.
  if (XUI::CXUI_Wnd* pkFrame = pkWnd->GetControl(L"FRM_MODEL")) pkFrame->VVisible(pkModel != nullptr);
  if (pkModel == nullptr) return;
  size_t uiIndex = 0;
  for (const std::wstring& kActor : SplitAndStrip(kActors, L"/")) {
    // Checked before placing: a fifth actor still gets index 4, a sixth is logged and dropped with
    // all after it, while the five placed stay.
    if (uiIndex == std::size(kDependPositions)) {
      NiLogger(16, "[ASSERT](%s-%d) false && \"Overflow model default Position index\"\n",
               "tagQuestFullDialogWnd::Model3D", __LINE__);
      return;
    }
    const std::string kName = "DependActor" + std::to_string(uiIndex);
    pkModel->AddActorByID(kName, MB(kActor), false);
    // An actor without a root node is not moved, but its position still counts as used.
    if (NiAVObject* pkRoot = pkModel->ActorRoot(kName)) pkRoot->SetTranslate(kDependPositions[uiIndex] + kDependOffset);
    ++uiIndex;
  }
}

bool QdQuestFullScreenDialog::ParseXmlForNpcFace(const char* pcPath) {
  if (pcPath == nullptr) return false;
  std::lock_guard<std::mutex> kGuard(m_kFaceLock);
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, UNI(pcPath))) {
    QdError("QdQuestFullScreenDialog::ParseXmlForNpcFace", "Parse Failed [%s]", pcPath);
    return false;
  }
  // Only reached once the file has loaded, which is what keeps the old faces on a failure. A
  // document without a root element then leaves the table empty and still counts as success.
  m_kFaces.clear();
  const TiXmlElement* pkRoot = kDocument.RootElement();
  if (pkRoot == nullptr) return true;
  // A wrong root name is only logged; its children are read all the same.
  if (std::strcmp(pkRoot->Value(), "NPC_2D_FACE") != 0) {
    NiLogger(16, "[ASSERT](%s-%d) strcmp(pkElement->Value(), \"NPC_2D_FACE\") == 0\n",
             "QdQuestFullScreenDialog::ParseXmlForNpcFace", __LINE__);
  }
  for (const TiXmlElement* pkFace = pkRoot->FirstChildElement(); pkFace != nullptr;
       pkFace = pkFace->NextSiblingElement()) {
    if (std::strcmp(pkFace->Value(), "NPC_FACE") != 0) {
      QdXmlError("QdQuestFullScreenDialog::ParseXmlForNpcFace", pkFace, "XmlParse: Incoreect Tag '%s'",
                 pkFace->Value());
      continue;
    }
    const char* pcID = pkFace->Attribute("ID");
    const char* pcFacePath = pkFace->Attribute("PATH");
    if (pcID == nullptr || pcFacePath == nullptr) {
      NiLogger(16, "[ASSERT](%s-%d) szID && szPath\n", "QdQuestFullScreenDialog::ParseXmlForNpcFace", __LINE__);
      continue;
    }
    const char* pcWidth = pkFace->Attribute("LIMIT_WIDTH");
    tagNpcFace kFace;
    kFace.kID = UNI(pcID);
    kFace.kPath = UNI(pcFacePath);
    // A missing or non-numeric width becomes 0, and "120px" gives 120.
    kFace.iLimitWidth = pcWidth != nullptr ? static_cast<int32_t>(std::strtol(pcWidth, nullptr, 10)) : 0;
    // With two entries of the same ID the first one stays.
    m_kFaces.emplace(kFace.kID, kFace);
  }
  return true;
}

bool QdQuestFullScreenDialog::GetNpcFace(const std::wstring& kID, tagNpcFace& kOut) const {
  std::lock_guard<std::mutex> kGuard(m_kFaceLock);
  const auto kFound = m_kFaces.find(kID);
  // Copied while the lock is held, so the caller's face outlives a later reload.
  kOut = kFound != m_kFaces.end() ? kFound->second : tagNpcFace();
  return kFound != m_kFaces.end();
}
