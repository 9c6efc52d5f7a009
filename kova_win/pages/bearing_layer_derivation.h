#pragma once
// The values the bearing-layer page derives: the friction angle from the average N value by the
// formula chosen in its list, and the N value as the design holds it.

namespace kova {

// Entries of the formula list; the last one takes the angle as entered.
inline constexpr int kFrictionFormulaCount = 6;
inline constexpr int kFormulaEnteredAngle = 5;

// φ in degrees by the formula of list index `formula` (0: √(12N)+15, 1: √(12N)+20, 2: √(12N)+25,
// 3: √(20N)+15, 4: √(15N)+15); 0 for the entered-angle entry and for no entry (-1 or out of range).
// N is not negative here: the page derives nothing from a negative N.
double DerivedFrictionAngle(int formula, double n);

// The typed N value as an Integer item: the nearest whole number, a half to the even one. False, and
// `stored` untouched, when that number lies outside the signed 16-bit range every file keeps.
bool RoundNValue(double typed, int& stored);

}  // namespace kova
