#pragma once
// The standard fragments whose code is more than one line of arithmetic,
// each group added at its place in the library order.
class NiFragmentBuilder;

// TransformSkinnedPosition, TransformSkinnedPositionNoIndices.
void AddStandardSkinningFragments(NiFragmentBuilder& kBuilder);
// 9thOrderSphericalHarmonicLighting, CalculateNormalFromColor,
// CalculateParallaxOffset, CalculateBumpOffset.
void AddStandardSurfaceFragments(NiFragmentBuilder& kBuilder);
// CalculateFog.
void AddStandardFogFragment(NiFragmentBuilder& kBuilder);
// GenerateBloomFactor.
void AddStandardBloomFragment(NiFragmentBuilder& kBuilder);
// Light, ApplyFog, ComputeShadingCoefficients.
void AddStandardLightingFragments(NiFragmentBuilder& kBuilder);
// CompositeFinalRGBAColorBloom.
void AddStandardBloomCompositeFragment(NiFragmentBuilder& kBuilder);
