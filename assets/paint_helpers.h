#pragma once

#include <QColor>

// Small numeric helpers shared by the picture painters. Everything here is
// deterministic so that every build draws byte-identical pictures.
namespace kolbenhub::art {

double Clamp01(double value);

// Hermite ramp from 0 at edge0 to 1 at edge1, flat outside.
double Smoothstep(double edge0, double edge1, double x);

// Repeatable pseudo-random value in [0, 1) for an integer lattice point.
double LatticeNoise(int x, int y, unsigned seed);

// Smoothly interpolated 1-D noise in [0, 1); used for brushed-metal streaks.
double StreakNoise(double x, unsigned seed);

// A cool, slightly blue steel grey of the given brightness (0 black, 1 white).
QColor Steel(double brightness);

}  // namespace kolbenhub::art
