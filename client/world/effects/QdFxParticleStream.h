#pragma once
// Builds effect templates of the effects runtime: a new effect node of the
// definition's name in the bank, shown by a new runtime effect instance.
#include "client/world/effects/QdParticleStream.h"

class QdFxParticleStream : public QdParticleStream {
  NiDeclareTypeRecord

      public :
      // Null while the runtime has no manager.
      void
      Load(NiPointer<QdParticle>& spOut, const std::string& kID, const SEffectDef& kDef) override;
  std::string GetSourceType() const override { return "FX"; }
};
