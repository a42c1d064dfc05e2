#pragma once
// How heroes are numbered: cash heroes 1 to kHeroCount in list order, epic and premium
// cards from kEpicBase + 1 by their position in their list.

namespace qm {

// Number of cash heroes the list holds (the last one has no next card).
inline constexpr int kHeroCount = 29;
// Epic and premium cards number themselves from here (position in their list + this).
inline constexpr int kEpicBase = 1000;
// No hero number is above this (a stored one that is was written by a fault).
inline constexpr int kLastHeroNumber = kEpicBase + 99;

}  // namespace qm
