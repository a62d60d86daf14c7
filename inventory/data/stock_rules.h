#pragma once
// The arithmetic every stock writer shares: what counts as zero, and the sign a movement is
// stored with (receipts positive, issues negative; see RidZas::je_vydej for which is which).
#include <cmath>

namespace inventory {

inline constexpr double kNulaMnozstvi = 0.0001;
inline constexpr double kNulaCastky = 0.001;

inline bool nulove_mnozstvi(double mnozstvi)
{
    return std::fabs(mnozstvi) < kNulaMnozstvi;
}

inline bool nulova_castka(double castka)
{
    return std::fabs(castka) < kNulaCastky;
}

// The quantity or value of a movement as Pohyby stores it.
inline double se_znamenkem(bool vydej, double hodnota)
{
    return vydej ? -std::fabs(hodnota) : std::fabs(hodnota);
}

} // namespace inventory
