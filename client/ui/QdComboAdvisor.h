#pragma once
// The key hints of the combo being played, low in the middle of the screen:
// the key of the action just entered with a short burst, the keys entered
// before it sliding left and half transparent, and the keys that may follow
// to its right, blinking while the combo input window is open. The key
// pictures come from one atlas, cut by "UI/ComboTree.Xml". Normalised
// screen coordinates, the application's time.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "engine/system/NiPointer.h"

class NiAlphaProperty;
class NiMaterialProperty;
class NiScreenElements;
class NiSourceTexture;
class NiTexturingProperty;
class NiVertexColorProperty;
class QdRenderer;
class TiXmlNode;

// What the advisor asks of the local player.
class QdComboAdvisorPlayer {
 public:
  virtual ~QdComboAdvisorPlayer() = default;
  // The player's pilot, and its actor with a pilot of its own.
  virtual bool HasPilot() = 0;
  virtual bool HasActor() = 0;
  // The action's skill is in the pilot's combo tables (with the actor's
  // weapon kind's tables when asked).
  virtual bool IsComboAction(const std::string& kAction, bool bWithWeapon) = 0;
  virtual int32_t AbilityType1() = 0;
  virtual bool UsesOldCombo() = 0;
  virtual bool CanEnter(const std::string& kAction) = 0;
  // The z of the cross product of the actor's path normal and its moving
  // direction is above 0.
  virtual bool FacesLeft() = 0;
};

class QdComboAdvisor {
 public:
  static constexpr size_t MAX_CHAIN = 5;
  static constexpr int32_t MAX_HINTS = 10;
  static constexpr const char* TREE_FILE = "UI/ComboTree.Xml";

  enum NodeState : int32_t { NONE = 0, HINT = 1, ENTERED = 2, PREVIOUS = 3 };
  enum Icon : int32_t { ICON_LEFT = 0, ICON_RIGHT = 1, ICON_HIT = 2 };

  struct ComboTreeIcon {
    std::string id;
    std::string dir;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
  };

  struct ComboHintNode {
    ComboHintNode();
    ~ComboHintNode();
    void ClearChildren();

    std::string name;
    int32_t childCount = 0;
    std::array<std::unique_ptr<ComboHintNode>, MAX_HINTS> children;
    int32_t index = 0;
    ComboHintNode* parent = nullptr;
    int32_t state = NONE;
    int32_t side = 0;
    std::array<NiPointer<NiScreenElements>, 3> icons;
    float scaleTarget = 1.0f;
    float scaleStart = 1.0f;
    float animationStart = 0.0f;
    float created = 0.0f;
    bool blink = true;
    bool final = false;
  };

  QdComboAdvisor();
  ~QdComboAdvisor();

  void Init();
  void Terminate();
  // The tree's icons; unknown tags and attributes are reported and skipped.
  void ParseXml(const TiXmlNode* pkRoot);

  void OnNewActionEnter(const char* pcAction, bool bCharge);
  void AddNextAction(const char* pcAction);
  void ClearNextAction();
  void ResetComboAdvisor();
  void SetHintBlink(bool bBlink);
  void SetFinal(bool bFinal);
  void Update(float fTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);

  // The player the advisor follows; not owned, null for none.
  void SetPlayer(QdComboAdvisorPlayer* pkPlayer) { m_pkPlayer = pkPlayer; }

  const std::list<ComboTreeIcon>& Icons() const { return m_kIcons; }
  const std::list<std::unique_ptr<ComboHintNode>>& Chain() const { return m_kChain; }
  int32_t BurstFrame() const { return m_iBurstFrame; }

 private:
  static float Now();
  bool PlayerAllows(const std::string& kAction, bool bWithWeapon) const;
  NiScreenElements* MakeKeyIcon(const std::string& kAction, const char* pcDirection);
  bool MakeIcons(ComboHintNode& kNode);
  void SetNodeState(ComboHintNode& kNode, int32_t iState, ComboHintNode* pkOther);
  void PlaceNode(ComboHintNode& kNode, ComboHintNode* pkOther);
  void UpdateNode(ComboHintNode& kNode, float fTime);
  bool UpdateEntered(ComboHintNode& kNode, float fTime);
  void ShowBurstFrame(ComboHintNode& kNode);
  bool UsesOldCombo() const;

  std::list<ComboTreeIcon> m_kIcons;
  std::list<std::unique_ptr<ComboHintNode>> m_kChain;
  NiPointer<NiSourceTexture> m_spKeyTexture;
  NiPointer<NiSourceTexture> m_spEffectTexture;
  NiPointer<NiMaterialProperty> m_spMaterial;
  NiPointer<NiAlphaProperty> m_spAlpha;
  NiPointer<NiVertexColorProperty> m_spVertexColor;
  NiPointer<NiTexturingProperty> m_spKeyTexturing;
  NiPointer<NiTexturingProperty> m_spEffectTexturing;
  int32_t m_iBurstFrame = 0;
  bool m_bCharge = false;
  QdComboAdvisorPlayer* m_pkPlayer = nullptr;
};

extern QdComboAdvisor g_kComboAdvisor;
