#pragma once
// Builds effect templates from scene files: the file's effect node (the
// first of "char_root", "Dummy01" and "Scene Root" found) becomes the scene
// of a new scene-file effect instance.
#include "client/world/effects/QdParticleStream.h"

class NiNode;

class QdNifParticleStream : public QdParticleStream {
  NiDeclareTypeRecord

      public : void
               Load(NiPointer<QdParticle>& spOut, const std::string& kID, const SEffectDef& kDef) override;
  std::string GetSourceType() const override { return "NIF"; }
  // The effect node of the definition's file, or null.
  NiPointer<NiNode> LoadNif(const SEffectDef& kDef);
};
