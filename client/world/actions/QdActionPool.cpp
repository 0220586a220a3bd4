/*
 * Hands out actions by copying templates and takes them back. CreateAction looks the name up and
 * falls back to LoadTemplate, which calls CreateAction again with an empty name to get a blank
 * object to parse into; the lock must therefore be recursive. ReleaseAction applies open results
 * on the main thread or queues them for ApplyPendingResults. Templates and copies come from the
 * same object pool, and both go back through DeleteAction.
 */
#include "client/world/actions/QdActionPool.h"

#include <tinyxml.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr const char* kPrepareActionListPath = "../XML/PrepareActionList.xml";

}  // namespace

// The constructing thread counts as the main thread until SetMainThread is called.
QdActionPool::QdActionPool() : m_kMainThread(std::this_thread::get_id()) {}

QdActionPool::~QdActionPool() {
  // Destroy runs first at shut-down; templates left are only forgotten.
  m_kTemplates.clear();
}

QdActionPool& QdActionPool::Instance() { return Kt::TSingleton<QdActionPool>::Instance(); }

QdAction* QdActionPool::CreateAction(const std::string& name, bool logWhenEmpty) {
  std::lock_guard<std::recursive_mutex> guard(m_kLock);
  if (name.empty()) {
    if (logWhenEmpty) NiLogger(9, "[QdActionPool] action id is null or length is zero\n");
    // The blank object comes straight from the pool, without a template lookup. LoadTemplate
    // relies on this, as a lookup here would lead back into it.
    QdAction* action = m_kObjectPool.New();
    action->Clear();
    return action;
  }
  // A name of 99 characters passes and one of 100 is refused before any XML is looked for.
  if (name.size() > MAX_NAME_LENGTH) {
    NiLogger(9, "[QdActionPool] action id is longer than %u characters\n", static_cast<unsigned>(MAX_NAME_LENGTH));
    return nullptr;
  }
  const auto found = m_kTemplates.find(name);
  const QdAction* source = found != m_kTemplates.end() ? found->second : LoadTemplate(name);
  if (source == nullptr) return nullptr;
  QdAction* action = m_kObjectPool.New();
  // Callers get a separate object filled from the template, so changes to their action do not go
  // through this pointer to the template.
  action->Init(*source);
  // The hook is optional and is tested before the call, so the pool also works when none is
  // installed.
  if (ActionSeams::Get().increaseResourceCounter) {
    ActionSeams::Get().increaseResourceCounter(xmlvalue::ToUpper(name), 5);
  }
  return action;
}

QdAction* QdActionPool::LoadTemplate(const std::string& name) {
  const TiXmlDocument* document = client::XmlDocumentById(name);
  const TiXmlElement* root = document != nullptr ? document->RootElement() : nullptr;
  // Nothing has been registered at this point, so a later request for the same name looks for the
  // document again.
  if (root == nullptr || std::strcmp(root->Value(), "ACTION") != 0) return nullptr;
  // The empty name is intended here, so the log line is switched off.
  QdAction* action = CreateAction(std::string(), false);
  action->ParseXml(root);
  m_kTemplates.emplace(name, action);
  if (action->GetID() != name) {
    NiLogger(9, "Action Name isn't equal\n");
    return nullptr;
  }
  return action;
}

void QdActionPool::ReleaseAction(QdAction*& action) {
  std::lock_guard<std::recursive_mutex> guard(m_kLock);
  if (action == nullptr) return;
  QdActionTargetList& targets = action->GetTargetList();
  // Results that were already applied must not be applied twice, and an empty list has none to
  // apply.
  if (!targets.IsActionEffectApplied() && !targets.empty()) {
    if (IsMainThread()) {
      targets.ApplyActionEffects(true, false, 0.0f, true);
    } else {
      // Target lists touch actors and units: the main thread applies them.
      m_kPendingResults.push_back(std::make_unique<QdActionTargetList>(targets));
    }
  }
  DeleteAction(action);
}

// Expects a valid pointer and the lock held by the caller; it checks neither. The parameter packet
// is deleted while the action still has its contents.
void QdActionPool::DeleteAction(QdAction*& action) {
  action->DeleteParamPacket();
  action->Clear();
  m_kObjectPool.Delete(action);
}

// Covers the templates only. Actions handed out earlier are not in the map and still have to come
// back through ReleaseAction.
void QdActionPool::Destroy() {
  std::lock_guard<std::recursive_mutex> guard(m_kLock);
  for (auto& [name, action] : m_kTemplates) {
    if (action == nullptr) {
      client::AssertLine("QdActionPool::Destroy", __LINE__, "itr->second");
      continue;
    }
    // The ID is read before DeleteAction clears the action.
    if (ActionSeams::Get().releaseXmlDocument) ActionSeams::Get().releaseXmlDocument(action->GetID());
    DeleteAction(action);
  }
  m_kTemplates.clear();
}

void QdActionPool::LoadActionBeforeUse() {
  std::lock_guard<std::recursive_mutex> guard(m_kLock);
  TiXmlDocument document;
  if (!client::LoadXmlFile(document, kPrepareActionListPath)) {
    client::Error("QdActionPool::LoadActionBeforeUse", "Parse Failed [%s]", kPrepareActionListPath);
    return;
  }
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr) return;
  for (const TiXmlElement* element = root->FirstChildElement(); element != nullptr;
       element = element->NextSiblingElement()) {
    if (std::strcmp(element->Value(), "ACTION") != 0) {
      client::XmlError("QdActionPool::LoadActionBeforeUse", element, "XmlParse: Incoreect Tag '%s'",
                       element->Value());
      continue;
    }
    std::string name;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      if (std::strcmp(attribute->Name(), "ID") == 0) name = attribute->Value();
    }
    // LoadTemplate is called directly, so the name checks of CreateAction are repeated here. A
    // name that is already registered has to be skipped, because emplace would keep the old
    // template and leave the new object outside the map.
    if (name.empty() || name.size() > MAX_NAME_LENGTH || m_kTemplates.count(name) != 0) continue;
    LoadTemplate(name);
  }
}

void QdActionPool::SetMainThread() {
  std::lock_guard<std::recursive_mutex> guard(m_kLock);
  m_kMainThread = std::this_thread::get_id();
}

// Takes no lock of its own; both callers already hold m_kLock, which also guards the write in
// SetMainThread.
bool QdActionPool::IsMainThread() const { return std::this_thread::get_id() == m_kMainThread; }

void QdActionPool::ApplyPendingResults() {
  std::deque<std::unique_ptr<QdActionTargetList>> pending;
  {
    std::lock_guard<std::recursive_mutex> guard(m_kLock);
    // A call from another thread leaves the queue untouched for the main thread.
    if (!IsMainThread()) return;
    // The queue is emptied under the lock but applied after it is released, so other threads can
    // use the pool while effects run. Results they queue meanwhile wait for the next call.
    pending.swap(m_kPendingResults);
  }
  for (const std::unique_ptr<QdActionTargetList>& list : pending) list->ApplyActionEffects(true, false, 0.0f, true);
}

size_t QdActionPool::GetTemplateCount() const {
  std::lock_guard<std::recursive_mutex> guard(m_kLock);
  return m_kTemplates.size();
}

size_t QdActionPool::GetPendingResultCount() const {
  std::lock_guard<std::recursive_mutex> guard(m_kLock);
  return m_kPendingResults.size();
}
