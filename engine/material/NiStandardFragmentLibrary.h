#pragma once
// The fragment library every standard material builds its programs from:
// 62 small HLSL functions, made in code in a fixed order (version 1).
class NiFragmentLibrary;

// A new library; the caller holds the first reference.
NiFragmentLibrary* CreateStandardFragmentLibrary();
