#pragma once
// A scene of the scene manager: read from its XML definition, updated and
// drawn every frame.
#include <cstdint>
#include <string>

class QdRenderer;
class TiXmlNode;

class QdIScene {
 public:
  // The UI scene passes 100 and 5; only the second, its input priority,
  // is kept.
  QdIScene(int32_t /*iFirst*/, int32_t iInputPriority) : m_iInputPriority(iInputPriority) {}
  virtual ~QdIScene() = default;

  virtual bool ParseXml(const TiXmlNode* pkNode, void* pvArg, bool bFlag) = 0;
  virtual bool Update(float fAccumTime, float fFrameTime) = 0;
  virtual void Draw(QdRenderer* pkRenderer, float fFrameTime) = 0;

  const std::string& GetID() const { return m_kID; }
  void SetID(const std::string& kID) { m_kID = kID; }
  int32_t GetInputPriority() const { return m_iInputPriority; }

 private:
  std::string m_kID;
  int32_t m_iInputPriority;
};
