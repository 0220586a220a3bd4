#pragma once
// The loader of effect templates of one source type.
#include <string>

#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class QdParticle;
struct SEffectDef;

class QdParticleStream : public NiObject {
  NiDeclareTypeRecord

      public :
      // A template for the definition, or null.
      virtual void
      Load(NiPointer<QdParticle>& spOut, const std::string& kID, const SEffectDef& kDef) = 0;
  virtual std::string GetSourceType() const = 0;
};
