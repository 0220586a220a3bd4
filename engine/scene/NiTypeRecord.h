#pragma once
// Run-time type record of an engine class: the class name (as the object
// stream writes it) and the record of its base class, null for a root. One
// static record exists per class; records compare by address, never by name.

class NiTypeRecord {
 public:
  constexpr NiTypeRecord(const char* pcName, const NiTypeRecord* pkBase) : m_pcName(pcName), m_pkBase(pkBase) {}
  NiTypeRecord(const NiTypeRecord&) = delete;
  NiTypeRecord& operator=(const NiTypeRecord&) = delete;

  const char* GetName() const { return m_pcName; }
  const NiTypeRecord* GetBase() const { return m_pkBase; }

 private:
  const char* m_pcName;
  const NiTypeRecord* m_pkBase;
};

// True when the object's record, or one of its bases, is the given record.
template <class T>
bool IsKindOf(const T& kObject, const NiTypeRecord* pkRecord) {
  for (const NiTypeRecord* pkWalk = kObject.GetTypeRecord(); pkWalk; pkWalk = pkWalk->GetBase()) {
    if (pkWalk == pkRecord) return true;
  }
  return false;
}

// False for a null object.
template <class T>
bool NiIsKindOf(const NiTypeRecord* pkRecord, const T* pkObject) {
  return pkObject && IsKindOf(*pkObject, pkRecord);
}

template <class T>
bool NiIsExactClass(const NiTypeRecord* pkRecord, const T* pkObject) {
  return pkObject && pkObject->GetTypeRecord() == pkRecord;
}

// The object as a Target when it is of that kind, else null.
template <class Target, class T>
Target* NiDynamicCast(T* pkObject) {
  return NiIsKindOf(&Target::ms_kTypeRecord, pkObject) ? static_cast<Target*>(pkObject) : nullptr;
}

// Declares a class's record and its answer to GetTypeRecord (classes below a
// root; a root declares its own virtual GetTypeRecord).
#define NiDeclareTypeRecord                                           \
 public:                                                              \
  static const NiTypeRecord ms_kTypeRecord;                           \
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

#define NiImplementTypeRecord(classname, basename) \
  const NiTypeRecord classname::ms_kTypeRecord(#classname, &basename::ms_kTypeRecord)

#define NiImplementRootTypeRecord(classname) const NiTypeRecord classname::ms_kTypeRecord(#classname, nullptr)
