// Smooth value noise over the plane, the raw material of the wood grain and the lacquer's cloth.
// Lattice values come from a hash of the cell and a seed, so no table has to be built or stored.
#pragma once

#include <cstdint>

namespace assetgen {

// Smooth noise in [0, 1], one lattice cell per unit.
double valueNoise(double x, double y, std::uint32_t seed);

// Sum of `octaves` layers of value noise, each twice as fine and half as strong; in [0, 1].
double fbm(double x, double y, std::uint32_t seed, int octaves);

}  // namespace assetgen
