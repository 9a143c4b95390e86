// What the editor makes of a number typed into a field. Every field ignores
// a value of 0 or less (an empty entry reads 0, so Enter keeps the value).
// A few fields also refuse values the simulation cannot run with, and ask
// for the number again.
#pragma once
#include <functional>

namespace mirl44 {

enum class Verdict { Accept, Ignore, AskAgain };
using FieldRule = std::function<Verdict(float)>;

// Greater than 0.
Verdict Positive(float v);

// A whole number from low to high: the number of boilers (1 to 9, as many as
// the boiler screen of the simulation can select), the number of nodes
// across an enclosure (2 and more; one node makes no wall).
FieldRule WholeFromTo(int low, int high);
inline constexpr int kMaxBoilers = 9;
inline constexpr int kMinNodes = 2;
inline constexpr int kMaxNodes = 200;

// The time step, s: a whole divisor of 3600 up to 600, so that the steps meet
// every whole hour (the results are written there) and stay within the
// stable range of the room-air model.
Verdict TimeStep(float v);
inline constexpr int kMaxTimeStep = 600;

// The heat-transfer coefficient of a window, door or gate: below the inner
// coefficient of those enclosures, cell (8,3) (the model divides by the
// difference of their inverses).
FieldRule BelowInnerCoefficient(const float& inner);

}  // namespace mirl44
