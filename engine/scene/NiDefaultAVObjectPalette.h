#pragma once
// The object palette: a table of names that fills itself on demand by
// searching a scene root. Names are copied and compared byte for byte; the
// objects and the scene root are held without references, so whoever owns
// the scene clears or destroys the palette before the objects go.
#include <cstdint>

#include "engine/scene/NiAVObjectPalette.h"

class NiDefaultAVObjectPalette : public NiAVObjectPalette {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t BUCKET_COUNT = 37;

  // A copied name and its object; entries of every palette come from one
  // process-wide pool.
  struct Entry {
    char* m_pcName;
    NiAVObject* m_pkObject;
    Entry* m_pkNext;
  };

  explicit NiDefaultAVObjectPalette(NiAVObject* pkScene = nullptr) : m_pkScene(pkScene) {}
  ~NiDefaultAVObjectPalette() override;
  NiDefaultAVObjectPalette(const NiDefaultAVObjectPalette&) = delete;
  NiDefaultAVObjectPalette& operator=(const NiDefaultAVObjectPalette&) = delete;

  // A name not in the table is searched below the scene root, and what is
  // found is entered.
  NiAVObject* GetAVObject(const char* pcName) override;
  void SetAVObject(const char* pcName, NiAVObject* pkObject) override;
  virtual void SetScene(NiAVObject* pkScene) { m_pkScene = pkScene; }
  virtual NiAVObject* GetScene() const { return m_pkScene; }
  uint32_t GetCount() const { return m_uiCount; }

  // Calls the function with every name and object, in table order.
  template <class Visit>
  void ForEachEntry(Visit fnVisit) const {
    for (const Entry* pkHead : m_apkBuckets) {
      for (const Entry* pkEntry = pkHead; pkEntry; pkEntry = pkEntry->m_pkNext) {
        fnVisit(static_cast<const char*>(pkEntry->m_pcName), pkEntry->m_pkObject);
      }
    }
  }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Gives the clone the clones of the scene root and of the named objects;
  // names of objects left out of the clone are not carried over.
  void ProcessClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Equal counts, and every name of this palette found by the other.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;


 private:
  static uint32_t Bucket(const char* pcName);
  Entry* Find(const char* pcName) const;
  void RemoveAll();

  Entry* m_apkBuckets[BUCKET_COUNT] = {};
  uint32_t m_uiCount = 0;
  NiAVObject* m_pkScene;
};
