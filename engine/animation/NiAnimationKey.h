#pragma once
// Base of every animation key: the time in seconds. Keys are plain records
// without virtual operations; an array of them is walked with the stride its
// kind reports (NiKeyFamilyTables), so generic code handles any kind knowing
// only its content, its type and its key size.
#include <cstdint>

class NiNIFStream;

class NiAnimationKey {
 public:
  // What the value is.
  enum KeyContent : uint32_t { FLOATKEY = 0, POSKEY = 1, ROTKEY = 2, COLORKEY = 3, TEXTKEY = 4, BOOLKEY = 5, NUMKEYCONTENTS = 6 };
  // How the value is interpolated.
  enum KeyType : uint32_t { BASEKEY = 0, LINKEY = 1, BEZKEY = 2, TCBKEY = 3, EULERANGLEKEY = 4, HOLDKEY = 5, NUMKEYTYPES = 6 };

  float m_fTime = 0.0f;

  // "LINKEY", "BEZKEY", "TCBKEY", else "Unknown".
  static const char* GetTypeName(uint32_t uiType);

  static bool IsEqualTime(const NiAnimationKey& kA, const NiAnimationKey& kB) { return kA.m_fTime == kB.m_fTime; }
  void LoadKeyTime(NiNIFStream& kStream);
  void SaveKeyTime(NiNIFStream& kStream) const;
  // Tension, continuity and bias of the TCB kinds, in that order.
  static void LoadTCB(NiNIFStream& kStream, float& fTension, float& fContinuity, float& fBias);
  static void SaveTCB(NiNIFStream& kStream, float fTension, float fContinuity, float fBias);

  static NiAnimationKey* KeyAt(NiAnimationKey* pkKeys, uint32_t uiIndex, uint8_t ucSize) {
    return reinterpret_cast<NiAnimationKey*>(reinterpret_cast<char*>(pkKeys) + static_cast<uint64_t>(uiIndex) * ucSize);
  }
  static const NiAnimationKey* KeyAt(const NiAnimationKey* pkKeys, uint32_t uiIndex, uint8_t ucSize) {
    return KeyAt(const_cast<NiAnimationKey*>(pkKeys), uiIndex, ucSize);
  }

  // The index of the first key whose time is not below fTime; false when a
  // key already has exactly that time.
  static bool FindInsertPosition(float fTime, const NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize,
                                 uint32_t& uiPos);

  // The pair of keys around fTime for an evaluation, walking forward from
  // the caller's hint (reset to 0 when the hint lies after the time). False
  // when the evaluation is one key's value (a single key, or the time at the
  // last key), that key's index in uiFirst. Keys of equal times give s = 1.
  static bool FindSegment(float fTime, const NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize,
                          uint32_t& uiLastIndex, uint32_t& uiFirst, float& fS);

  template <class V>
  static V Lerp(float fS, const V& kA, const V& kB) {
    return kA * (1.0f - fS) + kB * fS;
  }
  template <class V>
  static V Hermite(float fS, const V& kP0, const V& kOut0, const V& kP1, const V& kIn1) {
    V kDelta = kP1 - kP0;
    V kA = kDelta * 3.0f - kOut0 * 2.0f - kIn1;
    V kB = kOut0 + kIn1 - kDelta * 2.0f;
    return kP0 + (kOut0 + (kA + kB * fS) * fS) * fS;
  }
  // Derivative of Hermite with respect to s.
  template <class V>
  static V HermiteDerivative(float fS, const V& kP0, const V& kOut0, const V& kP1, const V& kIn1) {
    V kDelta = kP1 - kP0;
    V kA = kDelta * 3.0f - kOut0 * 2.0f - kIn1;
    V kB = kOut0 + kIn1 - kDelta * 2.0f;
    return kOut0 + (kA * 2.0f + kB * (3.0f * fS)) * fS;
  }

  // Kochanek-Bartels tangents of the float and position kinds over n >= 2
  // keys (tension, continuity, bias, m_InTan and m_OutTan members; the value
  // through fnValue): the end keys mirror their neighbour and take no time
  // factor.
  template <class K, class ValueOf>
  static void FillTCBTangents(K* pkKeys, uint32_t n, ValueOf fnValue);
};

template <class K, class ValueOf>
void NiAnimationKey::FillTCBTangents(K* pkKeys, uint32_t n, ValueOf fnValue) {
  for (uint32_t k = 0; k < n; ++k) {
    K& kKey = pkKeys[k];
    auto kPrev = fnValue(pkKeys[k > 0 ? k : 1]) - fnValue(pkKeys[k > 0 ? k - 1 : 0]);
    auto kNext = kPrev;
    float fInFactor = 1.0f, fOutFactor = 1.0f;
    if (k == n - 1) {
      kPrev = kNext = fnValue(pkKeys[n - 1]) - fnValue(pkKeys[n - 2]);
    } else if (k > 0) {
      kNext = fnValue(pkKeys[k + 1]) - fnValue(kKey);
      float fSpan = pkKeys[k + 1].m_fTime - pkKeys[k - 1].m_fTime;
      // Keys sharing one time have no interval to scale by.
      if (fSpan != 0.0f) {
        fInFactor = 2.0f * (kKey.m_fTime - pkKeys[k - 1].m_fTime) / fSpan;
        fOutFactor = 2.0f * (pkKeys[k + 1].m_fTime - kKey.m_fTime) / fSpan;
      }
    }
    float fHalf = (1.0f - kKey.m_fTension) * 0.5f;
    float fC = kKey.m_fContinuity, fB = kKey.m_fBias;
    kKey.m_InTan = (kNext * ((1.0f + fC) * (1.0f - fB)) + kPrev * ((1.0f - fC) * (1.0f + fB))) * (fHalf * fInFactor);
    kKey.m_OutTan = (kNext * ((1.0f - fC) * (1.0f - fB)) + kPrev * ((1.0f + fC) * (1.0f + fB))) * (fHalf * fOutFactor);
  }
}
