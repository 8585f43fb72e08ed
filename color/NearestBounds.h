#pragma once

#include "LabEntry.h"

// Lower bounds of the CIEDE2000 difference that let the nearest-colour searches skip a
// candidate without computing its difference. A candidate is skipped only when a bound
// exceeds the limit, which lies a margin above the worst difference kept: far more than
// rounding can move either value, so the searches keep exactly what the plain pass keeps.
namespace Corvane::NearestBounds {

// |RT| = sin(2 dTheta) RC with dTheta at most 30 degrees, so |RT| <= sin(60 deg) RC.
inline constexpr double kRotationMax = 0.8661;
// The share of (da^2 + db^2) / SC^2 that the rotation term always leaves of the chroma and
// hue terms: with the largest SL and SC, (dL/SL)^2 + kChromaShare (da^2 + db^2) / SC^2 is a
// lower bound of the squared difference.
inline constexpr double kChromaShare = 1.0 - kRotationMax;

// An upper bound of SL without a square root: SL <= 1 + 0.015 |mean L - 50|.
double lightnessWeightMax(double l1, double l2);

// The limit for the worst difference kept so far (infinite while places are free).
double limitAbove(double worst);

// Whether |dL'| / SL alone exceeds `limit`: a few operations. For a fixed reference it grows
// with |dL'|, so along candidates sorted by L* it stays true once it is true.
bool lightnessExceeds(const DB::LabEntry &reference, const DB::LabEntry &candidate, double limit);

// Whether a lower bound of the whole difference exceeds `limit`; `referenceChroma` is the
// reference's C*.
bool differenceExceeds(const DB::LabEntry &reference, double referenceChroma,
                       const DB::LabEntry &candidate, double limit);

// C* of a CIELAB value.
double chromaOf(const DB::LabEntry &lab);

// The largest C' a CIELAB value can have in a pair: its a* is stretched by at most 1.5.
double primedChromaMax(const DB::LabEntry &lab);

// The share of (dC'/SC)^2 + (dH'/SH)^2 that the rotation term always leaves, for a pair
// whose mean C' is at most `meanChromaMax`: 1 - |RT|/2 at its largest. Between
// kChromaShare for vivid pairs and 1 for greys.
double chromaShare(double meanChromaMax);

// A lower bound of the squared difference from the gaps in L*, a* and b* alone, with
// `meanChromaMax` the largest mean C' of the pair and `lightnessWeight` the largest SL:
// (dL/SL)^2 + chromaShare (da^2 + db^2) / SC^2.
double extentBoundSquared(double deltaL, double deltaA, double deltaB, double lightnessWeight,
                          double meanChromaMax, double share);

} // namespace Corvane::NearestBounds
