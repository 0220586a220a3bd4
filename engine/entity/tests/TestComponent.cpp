/*
 * Gives the tests a configurable component whose properties are all floats, under names chosen at
 * construction. Queries about a property return false for an unknown name and leave their output
 * untouched. A value is looked up among the component's own values first, then in the master, and
 * is zero if there is neither. Updates do no work beyond being recorded.
 */
#include "TestComponent.h"

#include "engine/entity/NiEntityNames.h"

TestComponent::TestComponent(std::vector<const char*> names, std::vector<const char*> required, uint8_t idByte) {
  for (const char* name : names) m_names.emplace_back(name);
  for (const char* name : required) m_required.emplace_back(name);
  // Only the first byte varies, which is enough to tell the ids of two test components apart.
  m_id.bytes[0] = idByte;
}

bool TestComponent::SetTemplateId(const NiTemplateId& id) {
  m_id = id;
  return true;
}

bool TestComponent::SetName(const NiFixedString& name) {
  m_name = name;
  return true;
}

// Counts the calls and keeps the latest parent, while time, error handler and asset dispatcher are
// ignored.
void TestComponent::UpdateFrame(NiPropertyInterface* parent, float, NiEntityErrorInterface*, NiExternalAssetDispatcher*) {
  ++updates;
  lastParent = parent;
}

void TestComponent::GetPropertyNames(PropertyNameList& names) {
  // Appends, so names already gathered in the list stay in place.
  names.insert(names.end(), m_names.begin(), m_names.end());
}

void TestComponent::GetRequiredPropertyNames(PropertyNameList& names) {
  names.insert(names.end(), m_required.begin(), m_required.end());
}

bool TestComponent::Knows(const NiFixedString& name) const { return ContainsName(m_names, name); }

// Answers a known name with the name itself.
bool TestComponent::Known(const NiFixedString& name, NiFixedString& value) {
  if (!Knows(name)) return false;
  value = name;
  return true;
}

bool TestComponent::CanRevertProperty(const NiFixedString& name, bool& canRevert) {
  if (!Knows(name)) return false;
  // Needs both a master to fall back on and an own value to drop; a component without a master can
  // never revert.
  canRevert = m_master && m_own.count(name);
  return true;
}

bool TestComponent::RevertProperty(const NiFixedString& name) {
  bool can;
  // The flag is written whenever the query returns true, and the short circuit keeps it from being
  // read otherwise.
  if (!CanRevertProperty(name, can) || !can) return false;
  m_own.erase(name);
  return true;
}

bool TestComponent::MakePropertyOwn(const NiFixedString& name, bool& madeOwn) {
  if (!Knows(name)) return false;
  float value;
  // Succeeds for a value that is not yet own and can be read. If the master gives 2.5, that 2.5 is
  // copied here, and later changes in the master no longer show. For a value already own the flag
  // is false, yet the call returns true because the name is known.
  madeOwn = !m_own.count(name) && GetFloat(name, value, 0);
  if (madeOwn) m_own[name] = value;
  return true;
}

bool TestComponent::GetPropertyType(const NiFixedString& name, NiFixedString& value) {
  if (!Knows(name)) return false;
  value = NiEntityNames::FLOAT;
  return true;
}

bool TestComponent::IsPropertyReadOnly(const NiFixedString& name, bool& value) {
  if (!Knows(name)) return false;
  value = readOnly;
  return true;
}

bool TestComponent::IsPropertyOwn(const NiFixedString& name, bool& value) {
  if (!Knows(name)) return false;
  // Without a master a known property counts as own even if no value was ever stored.
  value = !m_master || m_own.count(name);
  return true;
}

bool TestComponent::IsPropertyInheritable(const NiFixedString& name, bool& value) {
  if (!Knows(name)) return false;
  value = true;
  return true;
}

bool TestComponent::IsAssetPathProperty(const NiFixedString& name, uint32_t, bool& value) {
  if (!Knows(name)) return false;
  value = false;
  return true;
}

bool TestComponent::GetElementCount(const NiFixedString& name, uint32_t& count) {
  if (!Knows(name)) return false;
  count = 1;
  return true;
}

bool TestComponent::IsCollection(const NiFixedString& name, bool& value) {
  if (!Knows(name)) return false;
  value = false;
  return true;
}

bool TestComponent::GetFloat(const NiFixedString& name, float& value, uint32_t) {
  if (!Knows(name)) return false;
  auto it = m_own.find(name);
  if (it != m_own.end()) {
    value = it->second;
    return true;
  }
  // The master may have a master too, so the search climbs until a value is found. If the master
  // does not know the name, its false is passed on.
  if (m_master) return m_master->GetFloat(name, value, 0);
  value = 0;
  return true;
}

bool TestComponent::SetFloat(const NiFixedString& name, float value, uint32_t) {
  if (!Knows(name)) return false;
  // Writes go into the component's own values, so a master is never changed through its clone. The
  // index and the read-only flag play no part.
  m_own[name] = value;
  return true;
}

NiComponentInterface* TestComponent::Clone(bool inherit) {
  // The constructor takes C strings, so it gets empty lists and the stored names are copied
  // afterwards.
  auto* clone = new TestComponent({}, {}, m_id.bytes[0]);
  clone->m_names = m_names;
  clone->m_required = m_required;
  clone->m_name = m_name;
  if (inherit)
    clone->m_master = this;
  else
    clone->m_own = m_own;
  return clone;
}
