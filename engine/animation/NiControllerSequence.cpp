/*
 * Turns one animation clip into blended poses on a scene model. Text-tagged slots bind an
 * interpolator to a controller and its blend interpolator, and activation adds an entry to those
 * blends. Update then maps the caller's time to key time and writes weight, ease and time into the
 * entries, while a small state machine runs eases, cross-fades and morphs. Slots must be bound
 * before activation, because unbound ones get no entry. Loading fills the same slots from several
 * file layouts in three passes: read, link, post-link. Saving writes one layout, and old key-frame
 * files are converted on the way in.
 */
#include "engine/animation/NiControllerSequence.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>

#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiInterpController.h"
#include "engine/animation/NiInterpolator.h"
#include "engine/animation/NiMultiTargetTransformController.h"
#include "engine/animation/NiSequence.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/animation/NiTextKeyMatch.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDefaultAVObjectPalette.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiStricmp.h"

NiImplementTypeRecord(NiControllerSequence, NiObject);

namespace {

constexpr float NO_FIRST_KEY_TIME = 3.4028235e38f;
constexpr const char* MORPH_PREFIX = "morph:";
// Has to equal the length of the prefix text, six characters, because IsMorphKey compares just
// that many.
constexpr size_t MORPH_PREFIX_LENGTH = 6;
// Stands in for a zero or negative duration in StartBlend. Activate and Deactivate take their
// transition branches only for a time above zero, so a real zero would skip the blend states.
constexpr float MIN_BLEND_DURATION = 0.0001f;

bool IsSet(float fTime) { return fTime != NiControllerSequence::INVALID_TIME; }

// The test is case-sensitive and looks at the prefix alone; a key without text is not a morph key.
bool IsMorphKey(const NiTextKey& kKey) {
  const char* pcText = kKey.GetText();
  return pcText && std::strncmp(pcText, MORPH_PREFIX, MORPH_PREFIX_LENGTH) == 0;
}

// The first key of the data with exactly this text handle, or null.
const NiTextKey* FindKey(const NiTextKeyExtraData* pkKeys, const NiFixedString& kText) {
  for (uint32_t i = 0; pkKeys && i < pkKeys->GetNumKeys(); ++i) {
    if (pkKeys->GetKeyAt(i).GetText() == kText) return &pkKeys->GetKeyAt(i);
  }
  return nullptr;
}

// Every "morph:" key of kFrom has a key of the same text in kIn; at least
// one exists.
bool MorphKeysFoundIn(const NiTextKeyExtraData* pkFrom, const NiTextKeyExtraData* pkIn) {
  // Without this flag, data that has no morph keys would pass, since the loop would find nothing
  // missing. pkFrom must not be null here; VerifyMorphKeys checks that before calling.
  bool bAny = false;
  for (uint32_t i = 0; i < pkFrom->GetNumKeys(); ++i) {
    const NiTextKey& kKey = pkFrom->GetKeyAt(i);
    if (!IsMorphKey(kKey)) continue;
    if (!FindKey(pkIn, kKey.GetText())) return false;
    bAny = true;
  }
  return bAny;
}

constexpr const char* TRANSFORM_CONTROLLER_NAME = "NiTransformController";
constexpr uint32_t OLD_LAYOUT_GROW_BY = 12;
constexpr uint32_t MAX_OLD_TARGET_LENGTH = 259;
// Marks a tag text that is absent; ResolvePaletteOffsets leaves such a text empty instead of
// looking it up.
constexpr uint32_t NO_PALETTE_OFFSET = 0xFFFFFFFF;
constexpr uint32_t VERSION_SEQUENCE_SLOTS = 0x0A010068;  // 10.1.0.104
constexpr uint32_t VERSION_NO_STATE_BYTE = 0x0A01006B;   // 10.1.0.107
constexpr uint32_t VERSION_NO_EXTRA_LINK = 0x0A01006F;   // 10.1.0.111
constexpr uint32_t VERSION_PALETTE_TAGS = 0x0A010071;    // 10.1.0.113
constexpr uint32_t VERSION_TABLE_STRINGS = 0x14010001;   // 20.1.0.1
constexpr uint32_t VERSION_NO_PHASE = 0x0A030001;        // 10.3.0.1
constexpr uint32_t VERSION_CONTROLLER_SEQUENCES = 0x05000000;  // 5.0.0.0

bool SameText(const char* pcA, const char* pcB) {
  // With a null on either side only two nulls count as equal, so a missing text differs from an
  // empty one.
  if (!pcA || !pcB) return pcA == pcB;
  return std::strcmp(pcA, pcB) == 0;
}

// Moves a controller of the manager's target directly behind the manager
// in the target's controller list.
void MoveBehindManager(NiObjectNET* pkTarget, NiTimeController* pkController, NiControllerManager* pkManager) {
  // Holds a reference while the target's list lets go of the controller. Afterwards the controller
  // takes over the manager's next link before the manager points to it; in the other order the
  // rest of the list would be lost.
  NiPointer<NiTimeController> spKeep(pkController);
  pkTarget->RemoveController(pkController);
  pkController->SetNext(pkManager->GetNext());
  pkManager->SetNext(pkController);
}

// The controller of the object with this type name and identifier.
NiInterpController* FindController(NiObjectNET* pkTarget, const NiFixedString& kType, const NiFixedString& kID) {
  for (NiTimeController* pkController = pkTarget->GetControllers(); pkController;
       pkController = pkController->GetNext()) {
    auto* pkInterp = NiDynamicCast<NiInterpController>(pkController);
    // Type name and identifier must both match, because one object can carry several controllers
    // of the same type.
    if (pkInterp && SameText(pkController->GetTypeRecord()->GetName(), kType) &&
        SameText(pkInterp->GetControllerID(), kID)) {
      return pkInterp;
    }
  }
  return nullptr;
}

// The object's property of that type name; the object itself when none.
NiObjectNET* FindPropertyTarget(NiAVObject* pkObject, const NiFixedString& kPropertyType) {
  if (!kPropertyType.Exists()) return pkObject;
  const NiAVObject::PropertyList& kProperties = pkObject->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
    NiProperty* pkProperty = kProperties.Get(kPos);
    if (pkProperty && SameText(pkProperty->GetTypeRecord()->GetName(), kPropertyType)) return pkProperty;
  }
  return pkObject;
}

// a / b, or 0 when b is 0 (keys at one time, a frequency of 0).
float Ratio(float fA, float fB) { return fB != 0.0f ? fA / fB : 0.0f; }

}  // namespace

NiControllerSequence::NiControllerSequence() = default;

// Items and tags are parallel arrays: entry i of both describes slot i. Whatever resizes or
// reorders one must do the same to the other. The capacity counts empty slots too.
NiControllerSequence::NiControllerSequence(const NiFixedString& kName, uint32_t uiCapacity, uint32_t uiGrowBy)
    : m_kName(kName), m_uiGrowBy(uiGrowBy), m_kItems(uiCapacity), m_kTags(uiCapacity) {}

NiControllerSequence::~NiControllerSequence() = default;

NiInterpController* NiControllerSequence::GetControllerAt(uint32_t uiIndex) const {
  return uiIndex < m_kItems.size() ? static_cast<NiInterpController*>(m_kItems[uiIndex].m_spController) : nullptr;
}

// Counts filled slots, not capacity: four slots with two interpolators give 2.
uint32_t NiControllerSequence::GetInterpolatorCount() const {
  uint32_t uiCount = 0;
  for (const InterpItem& kItem : m_kItems) uiCount += kItem.m_spInterpolator ? 1 : 0;
  return uiCount;
}

// Shrinking drops the last slots together with their interpolators and tags.
void NiControllerSequence::SetCapacity(uint32_t uiCapacity) {
  m_kItems.resize(uiCapacity);
  m_kTags.resize(uiCapacity);
}

// Takes the first slot without an interpolator, so holes left by RemoveInterpolator are used
// again. When all are filled the arrays grow by m_uiGrowBy: three full slots and a growth of 12
// give index 3 and a capacity of 15. With a growth of 0 the add fails with -1. The slot's
// controller is left for the caller to set.
int32_t NiControllerSequence::AddInterpolator(NiInterpolator* pkInterpolator, const TargetTag& kTag) {
  uint32_t uiIndex = 0;
  while (uiIndex < m_kItems.size() && m_kItems[uiIndex].m_spInterpolator) ++uiIndex;
  if (uiIndex == m_kItems.size()) {
    if (m_uiGrowBy == 0) return -1;
    SetCapacity(GetCapacity() + m_uiGrowBy);
  }
  m_kItems[uiIndex].m_spInterpolator = pkInterpolator;
  m_kTags[uiIndex] = kTag;
  return static_cast<int32_t>(uiIndex);
}

int32_t NiControllerSequence::AddInterpolator(NiInterpolator* pkInterpolator, const NiFixedString& kObjectName,
                                              const NiFixedString& kPropertyType,
                                              const NiFixedString& kControllerType,
                                              const NiFixedString& kControllerID,
                                              const NiFixedString& kInterpolatorID) {
  return AddInterpolator(pkInterpolator, TargetTag{kObjectName, kPropertyType, kControllerType, kControllerID,
                                                   kInterpolatorID});
}

// Replaces the interpolator alone; the slot's tag, controller and blend stay as they are.
bool NiControllerSequence::SetInterpolator(NiInterpolator* pkInterpolator, uint32_t uiIndex) {
  if (uiIndex >= m_kItems.size()) return false;
  m_kItems[uiIndex].m_spInterpolator = pkInterpolator;
  return true;
}

// Hands the same weight, ease and time to this sequence's entry in each bound blend. Slots that
// have no blend, or never received an entry, are passed over.
void NiControllerSequence::SetBlendEntries(float fWeight, float fEase, float fTime) {
  for (InterpItem& kItem : m_kItems) {
    NiBlendInterpolator* pkBlend = kItem.m_pkBlendInterp;
    if (!pkBlend || kItem.m_ucBlendIndex == INVALID_INDEX) continue;
    pkBlend->SetWeight(fWeight, kItem.m_ucBlendIndex);
    pkBlend->SetEaseSpinner(fEase, kItem.m_ucBlendIndex);
    pkBlend->SetTime(fTime, kItem.m_ucBlendIndex);
  }
}

// Reserves an entry in the blend of each bound slot and remembers its index. Weight, ease and time
// follow with the next Update through SetBlendEntries.
void NiControllerSequence::AddBlendEntries(int8_t cPriority) {
  for (InterpItem& kItem : m_kItems) {
    if (kItem.m_spInterpolator && kItem.m_pkBlendInterp) {
      kItem.m_ucBlendIndex = kItem.m_pkBlendInterp->AddInterpInfo(kItem.m_spInterpolator, 0.0f, cPriority, 1.0f);
    }
  }
}

// The slots keep their index values.
void NiControllerSequence::RemoveBlendEntries() {
  for (InterpItem& kItem : m_kItems) {
    // The indices left behind go unused while the sequence is inactive: Update returns at once and
    // Deactivate refuses. The next activation overwrites them in AddBlendEntries.
    if (kItem.m_pkBlendInterp && kItem.m_ucBlendIndex != INVALID_INDEX) {
      kItem.m_pkBlendInterp->RemoveInterpInfo(kItem.m_ucBlendIndex);
    }
  }
}

// Blend interpolator and blend index are left out, since they describe the current binding and not
// the clip's content.
bool NiControllerSequence::SameItems(const InterpItem& kA, const InterpItem& kB) {
  return NiSameObjects(kA.m_spInterpolator, kB.m_spInterpolator) &&
         NiSameObjects(kA.m_spController, kB.m_spController);
}

bool NiControllerSequence::SameTags(const TargetTag& kA, const TargetTag& kB) {
  return kA.m_kObjectName == kB.m_kObjectName && kA.m_kPropertyType == kB.m_kPropertyType &&
         kA.m_kControllerType == kB.m_kControllerType && kA.m_kControllerID == kB.m_kControllerID &&
         kA.m_kInterpolatorID == kB.m_kInterpolatorID;
}

// Builds the form that AddController parses: the object name, optionally followed by a PROP line
// and the property type on a third line. An index out of range gives an empty string, as does a
// slot without names.
std::string NiControllerSequence::GetTargetText(uint32_t uiIndex) const {
  if (uiIndex >= m_kTags.size()) return std::string();
  const TargetTag& kTag = m_kTags[uiIndex];
  std::string kText = kTag.m_kObjectName.Exists() ? static_cast<const char*>(kTag.m_kObjectName) : "";
  if (kTag.m_kPropertyType.Exists()) kText += std::string("\nPROP\n") + static_cast<const char*>(kTag.m_kPropertyType);
  return kText;
}

// The slot is emptied but stays in place, so the indices of the other slots remain valid. The
// local pointer keeps the interpolator alive while the slot is reset.
NiPointer<NiInterpolator> NiControllerSequence::RemoveInterpolator(uint32_t uiIndex) {
  if (uiIndex >= m_kItems.size()) return nullptr;
  NiPointer<NiInterpolator> spInterpolator = m_kItems[uiIndex].m_spInterpolator;
  m_kItems[uiIndex] = InterpItem();
  m_kTags[uiIndex] = TargetTag();
  return spInterpolator;
}

// Looping folds the time into the key range; other cycles hold it at the nearer end. For a range
// of 1 to 3, a looping 4.5 becomes fmod(3.5, 2) + 1 = 2.5, while a clamped 4.5 becomes 3.
float NiControllerSequence::WrapIntoRange(float fUnwrapped) const {
  float fScaled = fUnwrapped;
  if (m_eCycle == LOOP) {
    const float fSpan = m_fLastKeyTime - m_fFirstKeyTime;
    // A range of zero length has one frame only, and fmod by zero would give NaN. A time exactly
    // on the last key is left alone below, so the end pose is reached before the loop folds back.
    if (fSpan == 0.0f) {
      fScaled = m_fFirstKeyTime;
    } else if (fUnwrapped != m_fLastKeyTime) {
      fScaled =
          static_cast<float>(std::fmod(static_cast<double>(fUnwrapped - m_fFirstKeyTime), static_cast<double>(fSpan))) +
          m_fFirstKeyTime;
      // fmod keeps the sign of its first operand, so times before the range need one more span:
      // with 1 to 3, a time of 0.5 gives -0.5 + 1 = 0.5 and then 2.5.
      if (fScaled < m_fFirstKeyTime) fScaled += fSpan;
    }
  }
  if (fScaled > m_fLastKeyTime) return m_fLastKeyTime;
  return fScaled > m_fFirstKeyTime ? fScaled : m_fFirstKeyTime;
}

// Advances from the previous call by the elapsed time times the frequency, so a change of
// frequency alters the speed without a jump. With a previous time of 1 at unwrapped 2 and a
// frequency now 1, time 1.5 gives 2.5. Without a previous time the result is simply frequency
// times time. Pass bStore as false to ask for a time without moving the clock.
float NiControllerSequence::ComputeScaledTime(float fTime, bool bStore) {
  const float fUnwrapped =
      IsSet(m_fPrevTime) ? m_fFrequency * (fTime - m_fPrevTime) + m_fPrevUnwrappedTime : m_fFrequency * fTime;
  const float fScaled = WrapIntoRange(fUnwrapped);
  // Time and unwrapped time must be stored as a pair, since the next step continues from both. The
  // scaled time is kept because StartBlend freezes the source on it.
  if (bStore) {
    m_fPrevUnwrappedTime = fUnwrapped;
    m_fPrevTime = fTime;
    m_fPrevScaledTime = fScaled;
  }
  return fScaled;
}

// Refuses a partner that already follows this sequence, directly or through others: if A follows
// B, B cannot follow A, as neither would then lead. The partner must also share the morph keys
// that FindMorphFrame pairs up.
bool NiControllerSequence::CanSyncTo(const NiControllerSequence* pkOther) const {
  if (!pkOther) return false;
  for (const NiControllerSequence* pkChain = pkOther->m_pkSyncSequence; pkChain; pkChain = pkChain->m_pkSyncSequence) {
    if (pkChain == this) return false;
  }
  return VerifyMorphKeys(pkOther);
}

// Checks both directions, so the two sets of morph texts must be the same: a clip with morph:a and
// morph:b does not fit one with morph:a alone. Missing or empty key data fails. Times and order of
// the keys are not compared.
bool NiControllerSequence::VerifyMorphKeys(const NiControllerSequence* pkOther) const {
  const NiTextKeyExtraData* pkMine = m_spTextKeys;
  const NiTextKeyExtraData* pkTheirs =
      pkOther ? static_cast<const NiTextKeyExtraData*>(pkOther->m_spTextKeys) : nullptr;
  if (!pkMine || !pkTheirs || pkMine->GetNumKeys() == 0 || pkTheirs->GetNumKeys() == 0) return false;
  return MorphKeysFoundIn(pkTheirs, pkMine) && MorphKeysFoundIn(pkMine, pkTheirs);
}

// Works only from the inactive state, so a running sequence has to be deactivated first. A refused
// partner returns before blend entries are added, and the sequence stays inactive.
bool NiControllerSequence::Activate(int8_t cPriority, bool bStartOver, float fWeight, float fEaseInTime,
                                    NiControllerSequence* pkSyncTo, bool bTransition) {
  if (m_eState != INACTIVE) {
    NiDebugOutput("Attempting to activate a sequence that is already animating!\n");
    return false;
  }
  m_pkSyncSequence = nullptr;
  if (pkSyncTo) {
    if (!CanSyncTo(pkSyncTo)) return false;
    m_pkSyncSequence = pkSyncTo;
  }
  AddBlendEntries(cPriority);
  m_fWeight = fWeight;
  // For now m_fTransEnd holds a duration. The invalid start tells the first Update to turn it into
  // an end time, because the current time is not known here.
  if (fEaseInTime > 0.0f) {
    m_eState = bTransition ? TRANSDEST : EASEIN;
    m_fTransStart = INVALID_TIME;
    m_fTransEnd = fEaseInTime;
  } else {
    m_eState = ANIMATING;
  }
  // An invalid offset makes the next Update begin at sequence time 0. Without start-over the old
  // offset stays and the clip resumes on its earlier clock.
  if (bStartOver) m_fOffset = INVALID_TIME;
  // Forces the next ComputeScaledTime to work from the offset alone and not from a step measured
  // before the pause.
  m_fPrevTime = INVALID_TIME;
  return true;
}

// The next Update starts the clip at time 0 again. State, weight and a running transition are not
// touched.
void NiControllerSequence::ResetLastTime() {
  m_fOffset = INVALID_TIME;
  m_fPrevTime = INVALID_TIME;
  m_fPrevUnwrappedTime = INVALID_TIME;
  m_fPrevScaledTime = INVALID_TIME;
}

// With an ease-out time the sequence stays active and Update finishes the job later; without one
// it stops now and leaves its blends. The offset then absorbs frequency changes: at sequence time
// 10, unwrapped 14 and frequency 2, it moves by 14 / 2 - 10 = -3, so resuming at that moment gives
// 7 * 2 = 14 again.
bool NiControllerSequence::Deactivate(float fEaseOutTime, bool bTransition) {
  if (m_eState == INACTIVE) return false;
  if (fEaseOutTime > 0.0f) {
    m_eState = bTransition ? TRANSSOURCE : EASEOUT;
    m_fTransStart = INVALID_TIME;
    m_fTransEnd = fEaseOutTime;
    return true;
  }
  // The clip's clock keeps running while it is off: a later activation
  // without start-over continues from where this clock would be.
  if (IsSet(m_fPrevTime) && m_fFrequency != 0.0f) m_fOffset += m_fPrevUnwrappedTime / m_fFrequency - m_fPrevTime;
  m_eState = INACTIVE;
  m_pkSyncSequence = nullptr;
  // A frame frozen by StartBlend must not outlive the activation, as Update prefers it to the
  // running clock.
  m_fFixedFrame = INVALID_TIME;
  RemoveBlendEntries();
  return true;
}

// Advances the state first, then picks the sequence time and feeds the blends. With
// bUpdateInterpolators false only the state, offset and transition times move on; a following
// sequence uses that to bring its leader up to date.
void NiControllerSequence::Update(float fTime, bool bUpdateInterpolators) {
  if (m_eState == INACTIVE) return;
  // Sequence time is the caller's time plus this offset, so the first update after a start-over
  // lands on 0.
  if (!IsSet(m_fOffset)) m_fOffset = -fTime;
  // Turns the stored duration into an end time: a first update at 12 with a duration of 0.5 gives
  // a start of 12 and an end of 12.5.
  if (!IsSet(m_fTransStart)) {
    m_fTransStart = fTime;
    m_fTransEnd += fTime;
  }
  float fEase = 1.0f;
  float fTransWeight = 1.0f;
  const float fSpan = m_fTransEnd - m_fTransStart;
  switch (m_eState) {
    case EASEIN:
      if (fTime < m_fTransEnd) {
        // Ease rises from 0 to 1 over the span: from 12 to 12.5, time 12.2 gives 0.2 / 0.5 = 0.4.
        // Eases travel as the entry's ease value, while transitions scale its weight.
        fEase = Ratio(fTime - m_fTransStart, fSpan);
      } else {
        m_eState = ANIMATING;
      }
      break;
    case EASEOUT:
      if (fTime >= m_fTransEnd) {
        Deactivate(0.0f, false);
        // The blend entries were just removed, so nothing may be written to them below.
        return;
      }
      fEase = Ratio(m_fTransEnd - fTime, fSpan);
      break;
    case MORPHSOURCE:
      // On the first update of a morph the destination is moved to the frame that matches the
      // source's position. Its offset is solved backwards: for frame 3, frequency 2 and time 10, 3
      // / 2 - 10 = -8.5, which later gives (10 - 8.5) * 2 = 3.
      if (m_pkSyncSequence) {
        NiControllerSequence* pkSync = m_pkSyncSequence;
        const float fFrame = pkSync->FindMorphFrame(this, m_fOffset + fTime);
        pkSync->m_fOffset = (pkSync->m_fFrequency != 0.0f ? fFrame / pkSync->m_fFrequency : fFrame) - fTime;
      }
      // The alignment happens once; from here on the morph source fades out like any other
      // transition source.
      m_eState = TRANSSOURCE;
      [[fallthrough]];
    case TRANSSOURCE:
      if (fTime >= m_fTransEnd) {
        Deactivate(0.0f, true);
        return;
      }
      // Falls as the destination's weight rises. With equal start and duration the two add up to
      // 1: 0.6 here against 0.4 there at 12.2 in a span of 12 to 12.5.
      fTransWeight = Ratio(m_fTransEnd - fTime, fSpan);
      break;
    case TRANSDEST:
      if (fTime < m_fTransEnd) {
        fTransWeight = Ratio(fTime - m_fTransStart, fSpan);
      } else {
        // The destination was held on one frame during the blend. The offset is set so that its
        // clock reads exactly that frame now, and playing goes on from there without a jump.
        if (IsSet(m_fFixedFrame)) {
          m_fOffset = m_fFixedFrame - fTime;
          m_fFixedFrame = INVALID_TIME;
        }
        m_eState = ANIMATING;
      }
      break;
    default:
      break;
  }
  if (!bUpdateInterpolators) return;
  float fSequenceTime;
  // A frozen frame wins over a leader, and a leader wins over the sequence's own clock.
  if (IsSet(m_fFixedFrame)) {
    fSequenceTime = m_fFixedFrame;
  } else if (m_pkSyncSequence) {
    NiControllerSequence* pkSync = m_pkSyncSequence;
    // The leader may come later in the update order, so its state and offset are brought to this
    // time first. Its own blend entries are left for its regular update.
    if (pkSync->m_fPrevTime != pkSync->m_fOffset + fTime) pkSync->Update(fTime, false);
    const float fFrame = FindMorphFrame(pkSync, pkSync->m_fOffset + fTime);
    // FindMorphFrame answers in key time, but ComputeScaledTime multiplies by the frequency, so it
    // is divided out here.
    fSequenceTime = m_fFrequency != 0.0f ? fFrame / m_fFrequency : fFrame;
  } else {
    fSequenceTime = fTime + m_fOffset;
  }
  SetBlendEntries(m_fWeight * fTransWeight, fEase, ComputeScaledTime(fSequenceTime, true));
}

// Fades between two still frames: the source holds the frame it last showed, the destination holds
// fDestFrame until the transition ends. The destination must be inactive, or its activation
// refuses and the call fails.
bool NiControllerSequence::StartBlend(NiControllerSequence* pkDest, float fDuration, float fDestFrame, int8_t cPriority,
                                      float fSourceWeight, float fDestWeight, NiControllerSequence* pkDestSyncTo) {
  if (!pkDest) return false;
  // Activate refuses a running sequence, so it is stopped and restarted to take the new priority
  // and weight. The last scaled time survives this and gives the frame to hold.
  Deactivate(0.0f, true);
  if (fDuration <= 0.0f) fDuration = MIN_BLEND_DURATION;
  if (!Activate(cPriority, false, fSourceWeight, 0.0f, nullptr, true)) return false;
  if (!pkDest->Activate(cPriority, false, fDestWeight, fDuration, pkDestSyncTo, true)) return false;
  Deactivate(fDuration, true);
  // Has to follow the immediate Deactivate above, which clears a fixed frame. The value is kept as
  // sequence time: frame 6 at frequency 2 is stored as 3.
  m_fFixedFrame = m_fFrequency != 0.0f ? m_fPrevScaledTime / m_fFrequency : m_fPrevScaledTime;
  pkDest->m_fFixedFrame = pkDest->m_fFrequency != 0.0f ? fDestFrame / pkDest->m_fFrequency : fDestFrame;
  return true;
}

bool NiControllerSequence::StartBlend(NiControllerSequence* pkDest, float fDuration, const char* pcDestTextKey,
                                      int8_t cPriority, float fSourceWeight, float fDestWeight,
                                      NiControllerSequence* pkDestSyncTo) {
  // A null, unknown or empty text key falls back to frame 0.
  float fDestFrame = 0.0f;
  if (pkDest && pcDestTextKey) {
    const float fKeyTime = pkDest->GetKeyTimeAt(NiFixedString(pcDestTextKey));
    if (IsSet(fKeyTime)) fDestFrame = fKeyTime;
  }
  return StartBlend(pkDest, fDuration, fDestFrame, cPriority, fSourceWeight, fDestWeight, pkDestSyncTo);
}

// Here the source follows the destination, so both need the same morph keys or the first
// activation fails. The destination starts over, and the source's first Update then moves it to
// the matching frame.
bool NiControllerSequence::StartMorph(NiControllerSequence* pkDest, float fDuration, int8_t cPriority,
                                      float fSourceWeight, float fDestWeight) {
  if (!pkDest) return false;
  Deactivate(0.0f, true);
  if (!Activate(cPriority, false, fSourceWeight, fDuration, pkDest, true)) return false;
  if (!pkDest->Activate(cPriority, true, fDestWeight, fDuration, nullptr, true)) return false;
  // Replaces the state Activate has set. The duration it stored stays and becomes the length of
  // the source's fade-out.
  m_eState = MORPHSOURCE;
  return true;
}

// Finds the two morph keys around the source's position and returns the point at the same fraction
// between the keys of the same text here. With morph:a and morph:b at 0 and 1 in the source and at
// 0 and 2 here, source time 0.25 gives 0.5.
float NiControllerSequence::FindMorphFrame(NiControllerSequence* pkSource, float fSourceTime) {
  const float fS = pkSource->ComputeScaledTime(fSourceTime, false);
  const NiTextKeyExtraData* pkSourceKeys = pkSource->m_spTextKeys;
  const NiTextKey* pkFirst = nullptr;
  const NiTextKey* pkLast = nullptr;
  const NiTextKey* pkPrev = nullptr;
  const NiTextKey* pkNext = nullptr;
  for (uint32_t i = 0; pkSourceKeys && i < pkSourceKeys->GetNumKeys(); ++i) {
    const NiTextKey& kKey = pkSourceKeys->GetKeyAt(i);
    if (!IsMorphKey(kKey)) continue;
    if (!pkFirst) pkFirst = &kKey;
    pkLast = &kKey;
    // Relies on keys in ascending time: the last one before fS and the first one at or after it
    // enclose the position.
    if (kKey.GetTime() < fS) pkPrev = &kKey;
    if (!pkNext && kKey.GetTime() >= fS) pkNext = &kKey;
  }
  // Without morph keys there is nothing to align to, so the sequence sits at its start.
  if (!pkFirst) return m_fFirstKeyTime;
  float fRatio;
  bool bWrappedForward = false;
  if (pkPrev && pkNext) {
    fRatio = Ratio(fS - pkPrev->GetTime(), pkNext->GetTime() - pkPrev->GetTime());
  } else if (!pkNext) {
    pkNext = pkFirst;
    bWrappedForward = true;
    // Past the last morph key, the next one is the first key of the following round. For a source
    // range of 0 to 4 with keys at 1 and 3, time 3.5 lies 0.5 into a gap of 4 + 1 - 3 = 2, a ratio
    // of 0.25.
    const float fSourceSpan = pkSource->m_fLastKeyTime - pkSource->m_fFirstKeyTime;
    fRatio = Ratio(fS - pkPrev->GetTime(), fSourceSpan + pkFirst->GetTime() - pkPrev->GetTime());
  } else {
    // Before the first morph key, the previous one is the last key of the round before. With the
    // same range and keys its time is 0 - 4 + 3 = -1, so time 0.5 gives 1.5 / 2 = 0.75.
    const float fBase = (pkSource->m_fFirstKeyTime - pkSource->m_fLastKeyTime) + pkLast->GetTime();
    fRatio = Ratio(fS - fBase, pkNext->GetTime() - fBase);
    pkPrev = pkLast;
  }
  const NiTextKey* pkA = FindKey(m_spTextKeys, pkPrev->GetText());
  const NiTextKey* pkB = FindKey(m_spTextKeys, pkNext->GetText());
  const float fSpan = m_fLastKeyTime - m_fFirstKeyTime;
  float fA = pkA ? pkA->GetTime() : 0.0f;
  float fB = pkB ? pkB->GetTime() : 0.0f;
  // With a single morph key both ends are the same key and the gap is a whole round. The end that
  // belongs to the neighbouring round is moved by one span.
  if (pkA && pkA == pkB) {
    if (bWrappedForward) {
      fB += fSpan;
    } else {
      fA -= fSpan;
    }
  } else if (fA > fB) {
    // The next key comes earlier in this clip than the previous one, so it belongs to the
    // following round.
    fB += fSpan;
  }
  float fResult = fA + (fB - fA) * fRatio;
  // Brings a result from a neighbouring round back into range: with 0 to 2 and keys at 1.5 and
  // 0.5, a ratio of 0.75 gives 1.5 + 0.75 = 2.25 and then 0.25.
  if (fResult < m_fFirstKeyTime) {
    fResult += fSpan;
  } else if (fResult > m_fLastKeyTime) {
    fResult -= fSpan;
  }
  return fResult;
}

// The result is in key time, as stored in the text keys, and not divided by the frequency. An
// empty or unknown name gives INVALID_TIME.
float NiControllerSequence::GetKeyTimeAt(const NiFixedString& kKey) const {
  if (!kKey.Exists()) return INVALID_TIME;
  const NiTextKey* pkKey = FindKey(m_spTextKeys, kKey);
  return pkKey ? pkKey->GetTime() : INVALID_TIME;
}

float NiControllerSequence::GetKeyTimeAt(NiTextKeyMatch* pkMatch) const {
  for (uint32_t i = 0; pkMatch && m_spTextKeys && i < m_spTextKeys->GetNumKeys(); ++i) {
    if (pkMatch->IsKeyMatch(m_spTextKeys->GetKeyAt(i).GetText())) return m_spTextKeys->GetKeyAt(i).GetTime();
  }
  return INVALID_TIME;
}

// Converts key time to playing time: a key at 3 with frequency 2 is reached after 1.5.
// INVALID_TIME passes through undivided, so callers can still test for it.
float NiControllerSequence::GetTimeOfKey(const NiFixedString& kKey) const {
  const float fTime = GetKeyTimeAt(kKey);
  return IsSet(fTime) && m_fFrequency != 0.0f ? fTime / m_fFrequency : fTime;
}

float NiControllerSequence::GetNextKeyTime(const NiFixedString& kKey, float fCurrentTime) {
  if (!kKey.Exists()) return INVALID_TIME;
  return NextKeyTime([&kKey](const NiFixedString& kText) { return kText == kKey; }, fCurrentTime);
}

float NiControllerSequence::GetNextKeyTime(NiTextKeyMatch* pkMatch, float fCurrentTime) {
  if (!pkMatch) return INVALID_TIME;
  return NextKeyTime([pkMatch](const NiFixedString& kText) { return pkMatch->IsKeyMatch(kText); }, fCurrentTime);
}

// Gives the moment, on the clock of fCurrentTime, when a matching key comes up. For a loop of 0 to
// 2 with a key at 0.5, a position of 1.5 at time 10 and frequency 1, the key of the next round is
// at 2.5, one unit ahead, so the result is 11. The play clock is not moved.
template <class Matches>
float NiControllerSequence::NextKeyTime(Matches fnMatches, float fCurrentTime) {
  if (!m_spTextKeys || m_spTextKeys->GetNumKeys() == 0) return INVALID_TIME;
  const float fCurrent = ComputeScaledTime(m_fOffset + fCurrentTime, false);
  const NiTextKey* pkFirstMatch = nullptr;
  float fKeyTime = INVALID_TIME;
  for (uint32_t i = 0; i < m_spTextKeys->GetNumKeys(); ++i) {
    const NiTextKey& kTextKey = m_spTextKeys->GetKeyAt(i);
    if (!fnMatches(kTextKey.GetText())) continue;
    if (!pkFirstMatch) pkFirstMatch = &kTextKey;
    // A key exactly at the current position counts, and the answer is then fCurrentTime itself.
    // The search stops at the first hit, which relies on keys sorted by time.
    if (kTextKey.GetTime() >= fCurrent) {
      fKeyTime = kTextKey.GetTime();
      break;
    }
  }
  if (!pkFirstMatch) return INVALID_TIME;
  if (!IsSet(fKeyTime)) {
    fKeyTime = m_eCycle == LOOP ? (m_fLastKeyTime - m_fFirstKeyTime) + pkFirstMatch->GetTime() : m_fFirstKeyTime;
  }
  const float fAhead = fKeyTime - fCurrent;
  return (m_fFrequency != 0.0f ? fAhead / m_fFrequency : fAhead) + fCurrentTime;
}

// Splits the old target text into object name and optional property type and gives each
// interpolator of the controller a slot of its own. A second line other than PROP leaves the
// property type empty. When a slot cannot be added the call fails, and slots added before it
// remain.
bool NiControllerSequence::AddController(const char* pcTarget, NiInterpController* pkController) {
  if (!pcTarget || !pkController) return false;
  const std::string kTarget(pcTarget, strnlen(pcTarget, MAX_OLD_TARGET_LENGTH));
  TargetTag kTag;
  const size_t stFirst = kTarget.find('\n');
  kTag.m_kObjectName = NiFixedString(kTarget.substr(0, stFirst).c_str());
  if (stFirst != std::string::npos) {
    const size_t stSecond = kTarget.find('\n', stFirst + 1);
    if (stSecond != std::string::npos && kTarget.compare(stFirst + 1, stSecond - stFirst - 1, "PROP") == 0) {
      kTag.m_kPropertyType = NiFixedString(kTarget.substr(stSecond + 1).c_str());
    }
  }
  kTag.m_kControllerType = NiFixedString(pkController->GetTypeRecord()->GetName());
  kTag.m_kControllerID = NiFixedString(pkController->GetControllerID());
  for (uint16_t i = 0; i < pkController->GetInterpolatorCount(); ++i) {
    kTag.m_kInterpolatorID = NiFixedString(pkController->GetInterpolatorName(i));
    const int32_t iIndex = AddInterpolator(pkController->GetInterpolator(i), kTag);
    if (iIndex < 0) return false;
    // Kept so that BindSlot can attach this controller when the target has no matching one.
    m_kItems[iIndex].m_spController = pkController;
  }
  return true;
}

// Collects the transform slots in one multi-target controller on the manager's target, which is
// looked up first and made only when missing. bAttached is set only when one is made, and
// BindToManager then refreshes the target's flags.
bool NiControllerSequence::BindTransformSlots(NiAVObject* pkManagerTarget, bool& bAttached) {
  NiDefaultAVObjectPalette* pkPalette = m_pkManager->GetObjectPalette();
  NiMultiTargetTransformController* pkMulti = nullptr;
  for (NiTimeController* pkController = pkManagerTarget->GetControllers(); pkController && !pkMulti;
       pkController = pkController->GetNext()) {
    pkMulti = NiDynamicCast<NiMultiTargetTransformController>(pkController);
  }
  // The number of transform slots sizes a newly made controller; one found on the target is used
  // at the size it has.
  uint16_t usTransforms = 0;
  for (const TargetTag& kTag : m_kTags) {
    if (kTag.m_kControllerType.Exists() && NiStricmp(kTag.m_kControllerType, TRANSFORM_CONTROLLER_NAME) == 0) {
      ++usTransforms;
    }
  }
  if (!pkMulti) {
    if (usTransforms == 0) return true;
    pkMulti = new NiMultiTargetTransformController(usTransforms);
    pkMulti->SetTarget(pkManagerTarget);
    pkMulti->SetManagerControlled(true);
    MoveBehindManager(pkManagerTarget, pkMulti, m_pkManager);
    bAttached = true;
  }
  for (uint32_t i = 0; i < m_kItems.size(); ++i) {
    if (!SameText(m_kTags[i].m_kControllerType, TRANSFORM_CONTROLLER_NAME)) continue;
    NiAVObject* pkObject = pkPalette ? pkPalette->GetAVObject(m_kTags[i].m_kObjectName) : nullptr;
    // The accumulation root of a cumulative manager needs an accumulating blend, which BindSlot
    // makes for it.
    if (!pkObject || (pkObject == m_pkAccumRoot && m_pkManager->GetCumulative())) continue;
    uint16_t usEntry = NiInterpController::INVALID_INDEX;
    for (uint16_t t = 0; t < pkMulti->GetTargetCount(); ++t) {
      if (pkMulti->GetInterpTarget(t) == pkObject) {
        usEntry = t;
        break;
      }
      // Remembers the first free entry but keeps searching, since the object may already have one
      // further on: with A, none, B, object B gets entry 2 and a new object gets entry 1.
      if (usEntry == NiInterpController::INVALID_INDEX && !pkMulti->GetInterpTarget(t)) usEntry = t;
    }
    if (usEntry == NiInterpController::INVALID_INDEX) continue;
    pkMulti->SetInterpTarget(usEntry, pkObject);
    pkObject->SetFlags(pkObject->GetFlags() | NiAVObject::NOT_RIGID_MASK);
    // The object's own transform controller goes, as the shared one now drives the same transform.
    // The loop ends right after the removal, so it does not walk on from an unlinked controller.
    for (NiTimeController* pkOwn = pkObject->GetControllers(); pkOwn; pkOwn = pkOwn->GetNext()) {
      if (SameText(pkOwn->GetTypeRecord()->GetName(), TRANSFORM_CONTROLLER_NAME)) {
        pkObject->RemoveController(pkOwn);
        break;
      }
    }
    auto* pkBlend = static_cast<NiBlendInterpolator*>(pkMulti->GetInterpolator(usEntry));
    pkBlend->SetManagerControlled(true);
    m_kItems[i].m_spController = pkMulti;
    m_kItems[i].m_pkBlendInterp = pkBlend;
  }
  return true;
}

// Binds one remaining slot by its tag. False leaves the slot without a blend, and it then takes no
// part in playing; BindToManager carries on with the others.
bool NiControllerSequence::BindSlot(uint32_t uiIndex, NiAVObject* pkManagerTarget, bool& bAttached) {
  InterpItem& kItem = m_kItems[uiIndex];
  const TargetTag& kTag = m_kTags[uiIndex];
  NiDefaultAVObjectPalette* pkPalette = m_pkManager->GetObjectPalette();
  // A slot that already has a blend was bound by BindTransformSlots, or came bound from
  // CopyPoseFrom, and must not be bound twice.
  if (!kItem.m_spInterpolator || kItem.m_pkBlendInterp || !pkPalette) return false;
  if (!kItem.m_spInterpolator->BindDependencies(pkPalette)) return false;
  NiAVObject* pkObject = pkPalette->GetAVObject(kTag.m_kObjectName);
  if (!pkObject) return false;
  NiObjectNET* pkTarget = FindPropertyTarget(pkObject, kTag.m_kPropertyType);
  NiInterpController* pkController = FindController(pkTarget, kTag.m_kControllerType, kTag.m_kControllerID);
  // A matching controller already on the target is preferred, so that sequences share it. Only
  // when there is none is the slot's own controller attached.
  if (!pkController) {
    pkController = kItem.m_spController;
    if (!pkController) return false;
    pkController->SetTarget(pkTarget);
    // On the manager's own target the list order has to put the manager ahead of the controllers
    // whose blends it feeds.
    if (pkTarget == pkManagerTarget) MoveBehindManager(pkTarget, pkController, m_pkManager);
    bAttached = true;
  }
  const uint16_t usIndex = pkController->FindInterpolatorIndex(kTag.m_kInterpolatorID);
  if (usIndex == NiInterpController::INVALID_INDEX) return false;
  auto* pkBlend = NiDynamicCast<NiBlendInterpolator>(pkController->GetInterpolator(usIndex));
  // The first sequence to bind replaces the controller's plain interpolator with a blend; later
  // ones find that blend and share it. Only the accumulation root of a cumulative manager gets the
  // accumulating kind.
  if (!pkBlend) {
    const bool bAccumulate = m_pkManager->GetCumulative() && pkObject == m_pkAccumRoot;
    pkBlend = pkController->MakeBlendInterpolator(usIndex, true, bAccumulate, 0.0f, 2);
    if (!pkBlend) return false;
    pkController->SetInterpolator(pkBlend, usIndex);
  }
  pkController->SetManagerControlled(true);
  kItem.m_spController = pkController;
  kItem.m_pkBlendInterp = pkBlend;
  return true;
}

// Groups slots by the address of their blend. Slot indices taken before binding are no longer
// valid afterwards, and the order can differ from run to run.
void NiControllerSequence::SortSlotsByBlend() {
  std::vector<uint32_t> kOrder(m_kItems.size());
  std::iota(kOrder.begin(), kOrder.end(), 0u);
  // Slots without a blend go last, so that the bound ones lead.
  std::stable_sort(kOrder.begin(), kOrder.end(), [this](uint32_t a, uint32_t b) {
    const NiBlendInterpolator* pkA = m_kItems[a].m_pkBlendInterp;
    const NiBlendInterpolator* pkB = m_kItems[b].m_pkBlendInterp;
    // True only when the first has a blend and the second has none; two slots without blends
    // compare as equal, as the sort requires.
    if (!pkA || !pkB) return pkA && !pkB;
    // std::less gives a total order even for pointers to unrelated objects, which a plain
    // comparison does not promise.
    return std::less<const NiBlendInterpolator*>()(pkA, pkB);
  });
  std::vector<InterpItem> kItems;
  std::vector<TargetTag> kTags;
  for (uint32_t i : kOrder) {
    kItems.push_back(m_kItems[i]);
    kTags.push_back(m_kTags[i]);
  }
  m_kItems.swap(kItems);
  m_kTags.swap(kTags);
}

// The order matters: the accumulation root is looked up first because both binding steps test it,
// and transform slots go before the rest because BindSlot skips what they have bound. True does
// not mean that all slots found a target.
bool NiControllerSequence::BindToManager(NiAVObject* pkManagerTarget) {
  if (!m_pkManager || !pkManagerTarget) return false;
  NiDefaultAVObjectPalette* pkPalette = m_pkManager->GetObjectPalette();
  if (m_kAccumRootName.Exists() && pkPalette) m_pkAccumRoot = pkPalette->GetAVObject(m_kAccumRootName);
  bool bAttached = false;
  BindTransformSlots(pkManagerTarget, bAttached);
  for (uint32_t i = 0; i < m_kItems.size(); ++i) BindSlot(i, pkManagerTarget, bAttached);
  if (bAttached) {
    bool bSelective = false, bRigid = false;
    pkManagerTarget->ComputeSelectiveFlags(bSelective, false, bRigid);
  }
  SortSlotsByBlend();
  return true;
}

// Interpolators and tags stay. An active sequence has to be deactivated before this, since
// RemoveBlendEntries reaches its entries through the pointers cleared here.
void NiControllerSequence::UnbindFromManager() {
  for (InterpItem& kItem : m_kItems) {
    kItem.m_spController = nullptr;
    kItem.m_pkBlendInterp = nullptr;
  }
}

// Fills this sequence with pose interpolators for what the source's controllers currently show,
// taking over cycle, frequency and key range. With pkRestrictTo, only controllers that it uses as
// well are copied.
void NiControllerSequence::CopyPoseFrom(const NiControllerSequence* pkSource,
                                        const NiControllerSequence* pkRestrictTo) {
  for (uint32_t i = 0; i < m_kItems.size(); ++i) RemoveInterpolator(i);
  if (pkSource->m_eCycle == LOOP || pkSource->m_eCycle == CLAMP) m_eCycle = pkSource->m_eCycle;
  m_fFrequency = pkSource->m_fFrequency;
  m_fFirstKeyTime = pkSource->m_fFirstKeyTime;
  m_fLastKeyTime = pkSource->m_fLastKeyTime;
  for (const InterpItem& kSource : pkSource->m_kItems) {
    NiInterpController* pkController = kSource.m_spController;
    if (!kSource.m_spInterpolator || !pkController) continue;
    if (pkRestrictTo) {
      bool bUsed = false;
      for (const InterpItem& kRestrict : pkRestrictTo->m_kItems)
        bUsed = bUsed || kRestrict.m_spController == pkController;
      if (!bUsed) continue;
    }
    for (uint16_t usIndex = 0; usIndex < pkController->GetInterpolatorCount(); ++usIndex) {
      // A bound controller holds the blend in place of the slot's own interpolator, so either one
      // identifies the entry. In a multi-target controller this picks out the one object the slot
      // drives.
      if (pkController->GetInterpolator(usIndex) != kSource.m_spInterpolator &&
          pkController->GetInterpolator(usIndex) != kSource.m_pkBlendInterp) {
        continue;
      }
      // The tag stays empty because the slot is bound directly by the two lines below and never
      // looked up by name. Copying ends when no slot can be added.
      const int32_t iSlot = AddInterpolator(pkController->MakePoseInterpolator(usIndex), TargetTag());
      if (iSlot < 0) return;
      m_kItems[iSlot].m_pkBlendInterp = kSource.m_pkBlendInterp;
      m_kItems[iSlot].m_spController = pkController;
    }
  }
}

// Files in the palette version range store five offsets into a shared text buffer, which
// ResolvePaletteOffsets turns into texts after linking. Other versions store the five texts here.
void NiControllerSequence::LoadTag(NiNIFStream& kStream, TargetTag& kTag, uint32_t auiOffsets[5]) {
  NiFixedString* apkTexts[5] = {&kTag.m_kObjectName, &kTag.m_kPropertyType, &kTag.m_kControllerType,
                                &kTag.m_kControllerID, &kTag.m_kInterpolatorID};
  const uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_PALETTE_TAGS && uiVersion < VERSION_TABLE_STRINGS) {
    uint32_t uiIgnoredLink = 0;
    kStream.ReadValue(uiIgnoredLink);
    for (uint32_t i = 0; i < 5; ++i) kStream.ReadValue(auiOffsets[i]);
    return;
  }
  for (NiFixedString* pkText : apkTexts) kStream.LoadFixedString(*pkText);
}

void NiControllerSequence::LoadOldLayout(NiNIFStream& kStream) {
  m_bOldLayout = true;
  kStream.LoadFixedString(m_kName);
  kStream.LoadFixedString(m_kAccumRootName);
  // Links are resolved later in the order they are read: this one is the text keys, followed by
  // one controller per target.
  kStream.ReadLinkID();
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  // The count comes from the file, so it is checked before memory is reserved for it.
  if (!kStream.CheckArraySize(uiCount, 8)) return;
  m_uiGrowBy = OLD_LAYOUT_GROW_BY;
  m_kOldTargets.assign(uiCount, NiFixedString());
  for (NiFixedString& kTarget : m_kOldTargets) {
    kStream.LoadFixedString(kTarget);
    kStream.ReadLinkID();
  }
}

// The reading order is the file format. Links read with ReadLinkID are resolved by LinkFromStream
// in the same order: text keys, manager, then the string palette where the version has one.
void NiControllerSequence::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  const uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion < VERSION_SEQUENCE_SLOTS) {
    LoadOldLayout(kStream);
    return;
  }
  kStream.LoadFixedString(m_kName);
  uint32_t uiCapacity = 0;
  kStream.ReadValue(uiCapacity);
  kStream.ReadValue(m_uiGrowBy);
  if (!kStream.CheckArraySize(uiCapacity, 8)) return;
  SetCapacity(uiCapacity);
  const bool bPaletteTags = uiVersion >= VERSION_PALETTE_TAGS && uiVersion < VERSION_TABLE_STRINGS;
  // Five offsets per slot in one flat array: text j of slot i is at i * 5 + j, so the third text
  // of slot 2 is at index 12.
  if (bPaletteTags) m_kPaletteOffsets.assign(uiCapacity * 5, NO_PALETTE_OFFSET);
  for (uint32_t i = 0; i < uiCapacity && !kStream.LoadFailed(); ++i) {
    m_kItems[i].m_spInterpolator = kStream.ReadLinkIDNowAs<NiInterpolator>();
    m_kItems[i].m_spController = kStream.ReadLinkIDNowAs<NiInterpController>();
    // Fields that only older versions carry are read and dropped here and below, to keep the read
    // position right for what follows.
    if (uiVersion < VERSION_NO_EXTRA_LINK) {
      uint32_t uiIgnoredLink = 0;
      uint16_t usIgnored = 0;
      kStream.ReadValue(uiIgnoredLink);
      kStream.ReadValue(usIgnored);
    }
    uint32_t auiOffsets[5] = {NO_PALETTE_OFFSET, NO_PALETTE_OFFSET, NO_PALETTE_OFFSET, NO_PALETTE_OFFSET,
                              NO_PALETTE_OFFSET};
    LoadTag(kStream, m_kTags[i], auiOffsets);
    if (bPaletteTags) std::copy(auiOffsets, auiOffsets + 5, m_kPaletteOffsets.begin() + i * 5);
  }
  kStream.ReadValue(m_fWeight);
  kStream.ReadLinkID();
  kStream.ReadValue(m_eCycle);
  kStream.ReadValue(m_fFrequency);
  if (uiVersion < VERSION_NO_PHASE) {
    float fIgnoredPhase = 0.0f;
    kStream.ReadValue(fIgnoredPhase);
  }
  kStream.ReadValue(m_fFirstKeyTime);
  kStream.ReadValue(m_fLastKeyTime);
  if (uiVersion < VERSION_NO_STATE_BYTE) {
    uint8_t ucIgnored = 0;
    kStream.ReadValue(ucIgnored);
  }
  kStream.ReadLinkID();
  kStream.LoadFixedString(m_kAccumRootName);
  if (bPaletteTags) kStream.ReadLinkID();
}

void NiControllerSequence::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_spTextKeys = kStream.ResolveLinkIDAs<NiTextKeyExtraData>();
  if (m_bOldLayout) {
    m_kOldControllers.clear();
    for (size_t i = 0; i < m_kOldTargets.size(); ++i) {
      // Controllers that did not resolve are kept as null, so index i still pairs with
      // m_kOldTargets.
      m_kOldControllers.push_back(kStream.ResolveLinkIDAs<NiInterpController>());
    }
    return;
  }
  m_pkManager = kStream.ResolveLinkIDAs<NiControllerManager>();
  // The palette's link is there in these versions also without slots.
  const uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_PALETTE_TAGS && uiVersion < VERSION_TABLE_STRINGS) {
    m_spStringPalette = kStream.ResolveLinkIDAs<NiStringPalette>();
  }
}

// An offset names the text that starts there inside the used part of the
// palette's buffer and ends with a terminator before that part ends; an
// offset that does not fails the load.
void NiControllerSequence::ResolvePaletteOffsets(NiNIFStream& kStream) {
  const NiStringPalette* pkPalette = m_spStringPalette;
  for (uint32_t i = 0; i < m_kTags.size() && !kStream.LoadFailed(); ++i) {
    NiFixedString* apkTexts[5] = {&m_kTags[i].m_kObjectName, &m_kTags[i].m_kPropertyType, &m_kTags[i].m_kControllerType,
                                  &m_kTags[i].m_kControllerID, &m_kTags[i].m_kInterpolatorID};
    for (uint32_t j = 0; j < 5; ++j) {
      const uint32_t uiOffset = m_kPaletteOffsets[i * 5 + j];
      *apkTexts[j] = NiFixedString();
      if (uiOffset == NO_PALETTE_OFFSET) continue;
      const uint32_t uiUsed = pkPalette ? pkPalette->GetUsedLength() : 0;
      const char* pcText = pkPalette && uiOffset < uiUsed && uiUsed <= pkPalette->GetBufferSize()
                               ? pkPalette->GetBuffer() + uiOffset
                               : nullptr;
      // The terminator is searched only up to the end of the used part: with 10 bytes used and
      // offset 4, six bytes are examined. The text can then be read without running past the
      // buffer.
      if (!pcText || !std::memchr(pcText, '\0', uiUsed - uiOffset)) {
        kStream.SetDamaged("Controller sequence names a text outside its string palette.");
        break;
      }
      *apkTexts[j] = NiFixedString(pcText);
    }
  }
  // Offsets and palette serve loading only; once the tags hold their own texts both are released.
  m_kPaletteOffsets.clear();
  m_spStringPalette = nullptr;
}

// Old files name each slot's object and link its controller: the key range
// spans the controllers' ranges, the first gives cycle and frequency, and
// each controller becomes slots. A slot without a controller is skipped.
void NiControllerSequence::ConvertOldLayout() {
  // Cleared first, so that a sequence is converted only once.
  m_bOldLayout = false;
  bool bRange = false;
  float fBegin = 0.0f, fEnd = 0.0f;
  NiInterpController* pkFirst = nullptr;
  for (NiInterpController* pkController : m_kOldControllers) {
    if (!pkController) continue;
    if (!pkFirst) pkFirst = pkController;
    const float fLo = pkController->GetLoKeyTime();
    const float fHi = pkController->GetHiKeyTime();
    // A controller whose low time lies above its high time has no keys to offer and does not widen
    // the range. Ranges of 0 to 2 and 1 to 5 together give 0 to 5.
    if (fLo > fHi) continue;
    fBegin = bRange ? std::min(fBegin, fLo) : fLo;
    fEnd = bRange ? std::max(fEnd, fHi) : fHi;
    bRange = true;
  }
  m_fFirstKeyTime = fBegin;
  m_fLastKeyTime = fEnd;
  if (pkFirst) {
    m_eCycle = pkFirst->GetCycleType() == NiTimeController::CLAMP ? CLAMP : LOOP;
    m_fFrequency = pkFirst->GetFrequency();
  }
  for (size_t i = 0; i < m_kOldControllers.size(); ++i) {
    NiInterpController* pkController = m_kOldControllers[i];
    if (!pkController) continue;
    // The sequence now does the timing for all its controllers, so they are set to its cycle and
    // frequency, playing forwards.
    pkController->SetCycleType(static_cast<NiTimeController::CycleType>(m_eCycle));
    pkController->SetPlayBackwards(false);
    pkController->SetFrequency(m_fFrequency);
    AddController(m_kOldTargets[i], pkController);
  }
  m_kOldTargets.clear();
  m_kOldControllers.clear();
}

// Conversion waits for this pass because it reads key ranges and interpolators from the
// controllers, which have links of their own to resolve first.
void NiControllerSequence::PostLink(NiNIFStream& kStream) {
  NiObject::PostLink(kStream);
  if (!m_kPaletteOffsets.empty() || m_spStringPalette) ResolvePaletteOffsets(kStream);
  if (m_bOldLayout) ConvertOldLayout();
}

bool NiControllerSequence::RegisterForSave(NiNIFStream& kStream) {
  // A false result ends the walk here, before texts and linked objects are registered again.
  if (!NiObject::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kName);
  kStream.RegisterFixedString(m_kAccumRootName);
  for (uint32_t i = 0; i < m_kItems.size(); ++i) {
    if (m_kItems[i].m_spInterpolator) m_kItems[i].m_spInterpolator->RegisterForSave(kStream);
    if (m_kItems[i].m_spController) m_kItems[i].m_spController->RegisterForSave(kStream);
    const TargetTag& kTag = m_kTags[i];
    for (const NiFixedString* pkText : {&kTag.m_kObjectName, &kTag.m_kPropertyType, &kTag.m_kControllerType,
                                        &kTag.m_kControllerID, &kTag.m_kInterpolatorID}) {
      kStream.RegisterFixedString(*pkText);
    }
  }
  if (m_spTextKeys) m_spTextKeys->RegisterForSave(kStream);
  return true;
}

// Writes the layout with tag texts in place and none of the dropped fields. The order has to match
// LoadFromStream, and the links that of LinkFromStream.
void NiControllerSequence::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.SaveFixedString(m_kName);
  kStream.WriteValue(GetCapacity());
  kStream.WriteValue(m_uiGrowBy);
  for (uint32_t i = 0; i < m_kItems.size(); ++i) {
    kStream.SaveLinkID(m_kItems[i].m_spInterpolator);
    kStream.SaveLinkID(m_kItems[i].m_spController);
    const TargetTag& kTag = m_kTags[i];
    for (const NiFixedString* pkText : {&kTag.m_kObjectName, &kTag.m_kPropertyType, &kTag.m_kControllerType,
                                        &kTag.m_kControllerID, &kTag.m_kInterpolatorID}) {
      kStream.SaveFixedString(*pkText);
    }
  }
  kStream.WriteValue(m_fWeight);
  kStream.SaveLinkID(m_spTextKeys);
  kStream.WriteValue(m_eCycle);
  kStream.WriteValue(m_fFrequency);
  kStream.WriteValue(m_fFirstKeyTime);
  kStream.WriteValue(m_fLastKeyTime);
  kStream.SaveLinkID(m_pkManager);
  kStream.SaveFixedString(m_kAccumRootName);
}

NiObject* NiControllerSequence::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiControllerSequence(m_kName, GetCapacity(), m_uiGrowBy);
  // Registered before its parts are cloned, so that a reference back to this sequence finds the
  // copy.
  RegisterClone(pkClone, kContext);
  for (uint32_t i = 0; i < m_kItems.size(); ++i) {
    const InterpItem& kItem = m_kItems[i];
    InterpItem& kCopy = pkClone->m_kItems[i];
    if (kItem.m_spInterpolator) {
      kCopy.m_spInterpolator = static_cast<NiInterpolator*>(kItem.m_spInterpolator->GetOrCreateClone(kContext));
    }
    // Under a manager the controllers belong to the model, so the copy keeps the same ones and
    // ProcessClone redirects them if the model was cloned too. Without a manager the sequence
    // clones its own.
    if (m_pkManager) {
      kCopy.m_ucBlendIndex = kItem.m_ucBlendIndex;
      kCopy.m_spController = kItem.m_spController;
      kCopy.m_pkBlendInterp = kItem.m_pkBlendInterp;
    } else if (kItem.m_spController) {
      kCopy.m_spController = static_cast<NiInterpController*>(kItem.m_spController->GetOrCreateClone(kContext));
    }
    pkClone->m_kTags[i] = m_kTags[i];
  }
  pkClone->m_fWeight = m_fWeight;
  // The text keys are shared with the source, not copied. State, offset and transition times are
  // not carried over either.
  pkClone->m_spTextKeys = m_spTextKeys;
  pkClone->m_eCycle = m_eCycle;
  pkClone->m_fFrequency = m_fFrequency;
  pkClone->m_fFirstKeyTime = m_fFirstKeyTime;
  pkClone->m_fLastKeyTime = m_fLastKeyTime;
  pkClone->m_kAccumRootName = m_kAccumRootName;
  // The owner is set when the copy joins a manager (the clone of this one
  // when it is cloned too): never the source's, which does not hold it.
  pkClone->m_pkSyncSequence = m_pkSyncSequence;
  pkClone->m_pkAccumRoot = m_pkAccumRoot;
  return pkClone;
}

// Runs once the clones exist and swaps each controller, blend, leader and accumulation root for
// its clone. What was not cloned has none, and the copy goes on using the source's object.
void NiControllerSequence::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  auto* pkCopy = static_cast<NiControllerSequence*>(kContext.GetClone(this));
  if (!pkCopy) return;
  auto fnCloneOf = [&kContext](const NiObject* pkSource) { return kContext.GetClone(pkSource); };
  for (uint32_t i = 0; i < m_kItems.size() && i < pkCopy->m_kItems.size(); ++i) {
    InterpItem& kCopy = pkCopy->m_kItems[i];
    if (m_kItems[i].m_spInterpolator) m_kItems[i].m_spInterpolator->ProcessClone(kContext);
    if (NiObject* pkController = kCopy.m_spController ? fnCloneOf(kCopy.m_spController) : nullptr) {
      kCopy.m_spController = static_cast<NiInterpController*>(pkController);
    }
    if (NiObject* pkBlend = kCopy.m_pkBlendInterp ? fnCloneOf(kCopy.m_pkBlendInterp) : nullptr) {
      kCopy.m_pkBlendInterp = static_cast<NiBlendInterpolator*>(pkBlend);
    }
  }
  if (NiObject* pkSync = m_pkSyncSequence ? fnCloneOf(m_pkSyncSequence) : nullptr) {
    pkCopy->m_pkSyncSequence = static_cast<NiControllerSequence*>(pkSync);
  }
  if (NiObject* pkRoot = m_pkAccumRoot ? fnCloneOf(m_pkAccumRoot) : nullptr) {
    pkCopy->m_pkAccumRoot = static_cast<NiAVObject*>(pkRoot);
  }
}

// Compares content, not playback: state, offset and transitions are ignored. For the manager only
// its presence counts, as comparing managers by content would lead back to their sequences.
bool NiControllerSequence::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkSequence = static_cast<const NiControllerSequence*>(pkOther);
  if (m_kName != pkSequence->m_kName || GetCapacity() != pkSequence->GetCapacity() ||
      m_uiGrowBy != pkSequence->m_uiGrowBy) {
    return false;
  }
  for (uint32_t i = 0; i < m_kItems.size(); ++i) {
    if (!SameItems(m_kItems[i], pkSequence->m_kItems[i]) || !SameTags(m_kTags[i], pkSequence->m_kTags[i])) return false;
  }
  return m_fWeight == pkSequence->m_fWeight && NiSameObjects(m_spTextKeys, pkSequence->m_spTextKeys) &&
         m_eCycle == pkSequence->m_eCycle && m_fFrequency == pkSequence->m_fFrequency &&
         m_fFirstKeyTime == pkSequence->m_fFirstKeyTime && m_fLastKeyTime == pkSequence->m_fLastKeyTime &&
         (m_pkManager != nullptr) == (pkSequence->m_pkManager != nullptr) &&
         m_kAccumRootName == pkSequence->m_kAccumRootName;
}

NiPointer<NiControllerSequence> NiControllerSequence::LoadFromKF(NiNIFStream& kStream, uint32_t uiIndex) {
  if (uiIndex >= kStream.GetObjectCount()) return nullptr;
  if (kStream.GetFileVersion() >= VERSION_CONTROLLER_SEQUENCES) {
    return NiDynamicCast<NiControllerSequence>(kStream.GetObjectAt(uiIndex));
  }
  NiPointer<NiSequence> spOld = NiSequence::CreateFromKFFile(kStream, uiIndex);
  return spOld ? ConvertFromSequence(spOld) : nullptr;
}

// The stream ends with this call; the returned pointer keeps the sequence alive.
NiPointer<NiControllerSequence> NiControllerSequence::LoadFromKF(const char* pcFileName, uint32_t uiIndex) {
  NiNIFStream kStream;
  return kStream.Load(pcFileName) ? LoadFromKF(kStream, uiIndex) : nullptr;
}

// Objects that are not sequences are skipped, so the list can be shorter than the object count,
// and an empty list still returns true.
bool NiControllerSequence::LoadAllFromKF(NiNIFStream& kStream,
                                         std::vector<NiPointer<NiControllerSequence>>& kSequences) {
  kSequences.clear();
  for (uint32_t i = 0; i < kStream.GetObjectCount(); ++i) {
    if (NiPointer<NiControllerSequence> spSequence = LoadFromKF(kStream, i)) kSequences.push_back(spSequence);
  }
  return true;
}

bool NiControllerSequence::LoadAllFromKF(const char* pcFileName,
                                         std::vector<NiPointer<NiControllerSequence>>& kSequences) {
  // Cleared before loading, so a file that fails to load leaves no sequences of an earlier call
  // behind.
  kSequences.clear();
  NiNIFStream kStream;
  if (!kStream.Load(pcFileName)) return false;
  return LoadAllFromKF(kStream, kSequences);
}

// The first pair with target and controller gives cycle (clamp stays
// clamp, anything else loops), frequency and key range.
NiPointer<NiControllerSequence> NiControllerSequence::ConvertFromSequence(const NiSequence* pkOld) {
  const uint32_t uiPairs = pkOld->GetPairCount();
  // One slot per pair to begin with, growing by the same number, because a controller with several
  // interpolators takes several slots.
  NiPointer<NiControllerSequence> spSequence = new NiControllerSequence(pkOld->GetName(), uiPairs, uiPairs);
  bool bFirst = true;
  for (uint32_t i = 0; i < uiPairs; ++i) {
    NiTimeController* pkController = pkOld->GetController(i);
    const char* pcTarget = pkOld->GetTargetName(i);
    if (!pkController || !pcTarget || !*pcTarget) continue;
    // Comes before the type test below, so a first controller that gets no slots still sets the
    // timing.
    if (bFirst) {
      bFirst = false;
      spSequence->m_eCycle = pkController->GetCycleType() == NiTimeController::CLAMP ? CLAMP : LOOP;
      spSequence->m_fFrequency = pkController->GetFrequency();
      spSequence->SetKeyRange(pkController->GetLoKeyTime(), pkController->GetHiKeyTime());
    }
    auto* pkInterp = NiDynamicCast<NiInterpController>(pkController);
    if (!pkInterp) continue;
    pkInterp->SetCycleType(static_cast<NiTimeController::CycleType>(spSequence->m_eCycle));
    pkInterp->SetPlayBackwards(false);
    pkInterp->SetFrequency(spSequence->m_fFrequency);
    spSequence->AddController(pcTarget, pkInterp);
  }
  spSequence->m_spTextKeys = pkOld->GetTextKeys();
  return spSequence;
}
