#pragma once

// The engine takes many lengths as a percentage of the tool diameter or of the stepover.
constexpr double Percent(double part, double whole) { return part / whole * 100.0; }
