/*
 * Runs one world action by calling script functions whose names are the definition's script name
 * plus a suffix such as _OnEnter or _OnUpdate. OnEnter sets the start time and offset from which
 * each update's elapsed time is worked out. The typed parameters live in a map by id, each
 * carrying a type tag that the setters and getters check before they cast. Script name and
 * duration come from the owning manager by id.
 */
#include "client/world/QdWorldActionObject.h"

#include "client/world/QdWorld.h"
#include "client/world/QdWorldActionMan.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr const char* kParamMismatchText = "Parameter ID 'Inputted' and 'Stored' are not match";

}  // namespace

std::string QdWorldActionObject::Script() const {
  return m_pkOwner != nullptr ? m_pkOwner->GetWorldActionScript(m_iID) : std::string();
}

// Without a loaded world nothing happens: the start time keeps its value and the script is not
// called.
void QdWorldActionObject::OnEnter(int32_t iStartOffset) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  // Set before the script call, so that the script already sees the new start time and offset.
  m_fStartTime = pkWorld->GetAccumTime();
  m_iStartOffset = iStartOffset;
  QdWorldServices::Get().CallWorldAction(Script() + "_OnEnter", *this, iStartOffset, nullptr);
}

void QdWorldActionObject::OnLeave() {
  QdWorldServices::Get().CallWorldAction(Script() + "_OnLeave", *this, 0, nullptr);
}

void QdWorldActionObject::OnReceivePacket(Kt::Stream& kPacket) {
  QdWorldServices::Get().CallWorldAction(Script() + "_OnReceivePacket", *this, 0, &kPacket);
}

bool QdWorldActionObject::OnUpdate(float, float fAccumTime) {
  if (m_pkOwner == nullptr) return false;
  // The function's name is looked up once, not every frame: an unknown id
  // shows its box at this first lookup and the instance leaves.
  if (!m_bUpdateFunctionKnown) {
    const std::string kScript = Script();
    // An empty script name must stay empty here; with the suffix added it would pass the check
    // below and be called as a function.
    m_kUpdateFunction = kScript.empty() ? std::string() : kScript + "_OnUpdate";
    m_bUpdateFunctionKnown = true;
  }
  if (m_kUpdateFunction.empty()) return false;
  // The script's own result decides whether the action lives on.
  return QdWorldServices::Get().CallWorldAction(m_kUpdateFunction, *this, GetElapsedTime(fAccumTime), nullptr);
}

int32_t QdWorldActionObject::GetElapsedTime(float fAccumTime) const {
  // World times are in seconds and the offset in milliseconds. Entered at 100.0 with offset 500,
  // an update at 102.0 gives 2.0 * 1000 + 500 = 2500. The cast cuts off any fraction.
  return static_cast<int32_t>((fAccumTime - m_fStartTime) * 1000.0f + static_cast<float>(m_iStartOffset));
}

int32_t QdWorldActionObject::GetDuration() const {
  return m_pkOwner != nullptr ? m_pkOwner->GetWorldActionDuration(m_iID) : 0;
}

// Gives the setters a value of type T to write to, making it when the id is new or holds another
// type. An int set under an id that held a string destroys the string.
template <typename T>
T& QdWorldActionObject::Param(int32_t iID) {
  // For a new id operator[] adds a null pointer, which the next line fills at once, so no null
  // entry stays in the map.
  std::unique_ptr<stWorldActionParam>& spParam = m_kParams[iID];
  // A default-made T supplies the tag to compare with. Equal tags are what makes the static_cast
  // below valid, so each parameter type needs a tag of its own.
  if (spParam == nullptr || spParam->eType != T().eType) spParam = std::make_unique<T>();
  return static_cast<T&>(*spParam);
}

void QdWorldActionObject::ReportMismatch(const char* pcCaption) const {
  client::MessageBox(pcCaption, "%s", kParamMismatchText);
}

// The getters' lookup, which never adds an entry. An absent id gives null silently; a stored value
// of another type gives null with a box and stays as it was.
template <typename T>
const T* QdWorldActionObject::FindParam(int32_t iID, const char* pcCaption) const {
  auto kFound = m_kParams.find(iID);
  if (kFound == m_kParams.end()) return nullptr;
  if (kFound->second->eType != T().eType) {
    ReportMismatch(pcCaption);
    return nullptr;
  }
  return static_cast<const T*>(kFound->second.get());
}

void QdWorldActionObject::SetParamInt(int32_t iID, int32_t iValue) { Param<stWAPT_INT>(iID).iValue = iValue; }

void QdWorldActionObject::SetParamFloat(int32_t iID, float fValue) { Param<stWAPT_FLOAT>(iID).fValue = fValue; }

void QdWorldActionObject::SetParamString(int32_t iID, const std::string& kValue) {
  Param<stWAPT_STRING>(iID).kValue = kValue;
}

void QdWorldActionObject::SetParamGUID(int32_t iID, const Kt::GUID& kValue) { Param<stWAPT_GUID>(iID).kValue = kValue; }

int32_t QdWorldActionObject::GetParamInt(int32_t iID) const {
  const stWAPT_INT* pkParam = FindParam<stWAPT_INT>(iID, "GetParamInt Failed");
  return pkParam != nullptr ? pkParam->iValue : 0;
}

float QdWorldActionObject::GetParamFloat(int32_t iID) const {
  const stWAPT_FLOAT* pkParam = FindParam<stWAPT_FLOAT>(iID, "GetParamFLOAT Failed");
  return pkParam != nullptr ? pkParam->fValue : 0.0f;
}

std::string QdWorldActionObject::GetParamString(int32_t iID) const {
  const stWAPT_STRING* pkParam = FindParam<stWAPT_STRING>(iID, "GetParamSTRING Failed");
  return pkParam != nullptr ? pkParam->kValue : std::string();
}

Kt::GUID QdWorldActionObject::GetParamGUID(int32_t iID) const {
  const stWAPT_GUID* pkParam = FindParam<stWAPT_GUID>(iID, "GetParamGUID Failed");
  return pkParam != nullptr ? pkParam->kValue : Kt::GUID();
}

void QdWorldActionObject::SetParamStringPair(const char* pcKey, const char* pcValue) {
  if (pcKey == nullptr || pcValue == nullptr) return;
  m_kTextPairs[pcKey] = pcValue;
}

// The pointer goes into the stored string, so it holds only until the key is set again or the
// action is destroyed.
const char* QdWorldActionObject::GetParamStringPair(const char* pcKey) const {
  if (pcKey == nullptr) return nullptr;
  auto kFound = m_kTextPairs.find(pcKey);
  return kFound == m_kTextPairs.end() ? nullptr : kFound->second.c_str();
}
