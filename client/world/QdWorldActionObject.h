#pragma once
// One running world action: its definition's id, the stage its script
// advances, when it was entered, and the typed values and text pairs its
// script keeps on it. Made and owned by the world action manager; main
// thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/stWorldActionParam.h"

class QdWorldActionMan;
namespace Kt {
class Stream;
}

class QdWorldActionObject {
 public:
  QdWorldActionObject(QdWorldActionMan* pkOwner, int32_t iWorldActionID) : m_pkOwner(pkOwner), m_iID(iWorldActionID) {}
  // Script values kept after the action ended read as nil.
  ~QdWorldActionObject() { ScriptBorrowRegistry::Leave(this); }
  QdWorldActionObject(const QdWorldActionObject&) = delete;
  QdWorldActionObject& operator=(const QdWorldActionObject&) = delete;

  // Starts the clock at the world's time, less the offset already run.
  void OnEnter(int32_t iStartOffset);
  void OnLeave();
  void OnReceivePacket(Kt::Stream& kPacket);
  // False when the action has ended (no owner, no script, or its script
  // says so).
  bool OnUpdate(float fFrameTime, float fAccumTime);
  // Whole milliseconds since it was entered, the start offset included.
  int32_t GetElapsedTime(float fAccumTime) const;

  int32_t GetWorldActionID() const { return m_iID; }
  int32_t GetCurrentStage() const { return m_iStage; }
  void NextStage() { ++m_iStage; }
  int32_t GetDuration() const;

  // A value of another type under the id is replaced.
  void SetParamInt(int32_t iID, int32_t iValue);
  void SetParamFloat(int32_t iID, float fValue);
  void SetParamString(int32_t iID, const std::string& kValue);
  void SetParamGUID(int32_t iID, const Kt::GUID& kValue);
  // The zero value when absent, and (with a box) when of another type.
  int32_t GetParamInt(int32_t iID) const;
  float GetParamFloat(int32_t iID) const;
  std::string GetParamString(int32_t iID) const;
  Kt::GUID GetParamGUID(int32_t iID) const;
  // Nothing for a null key or value.
  void SetParamStringPair(const char* pcKey, const char* pcValue);
  // Null when the key has no value.
  const char* GetParamStringPair(const char* pcKey) const;

 private:
  template <typename T>
  T& Param(int32_t iID);
  template <typename T>
  const T* FindParam(int32_t iID, const char* pcCaption) const;
  std::string Script() const;
  // A box at every get whose type is not the stored one.
  void ReportMismatch(const char* pcCaption) const;

  QdWorldActionMan* m_pkOwner;
  int32_t m_iStage = 0;
  int32_t m_iID;
  int32_t m_iStartOffset = 0;
  float m_fStartTime = 0.0f;
  std::map<int32_t, std::unique_ptr<stWorldActionParam>> m_kParams;
  std::map<std::string, std::string> m_kTextPairs;
  std::string m_kUpdateFunction;
  bool m_bUpdateFunctionKnown = false;
};
