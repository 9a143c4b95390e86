// The Runge-Kutta step every state of the model is advanced by:
// k1 = h·f(y), k2 = h·f(y + k1/2), k3 = h·f(y + k2/2), k4 = h·f(y + k3),
// y <- y + (k1 + 2·k2 + 2·k3 + k4)/6.
//
// The derivatives of the model are affine in the state they advance (every
// other quantity is held at its current value), so f(y + 1) − f(y) is their
// exact slope. The scheme is stable only while dt·|slope| stays below about
// 2.78; a step that would go beyond kStableStepLimit is split into equal
// sub-steps, so thin walls, many nodes or a long time step cannot make the
// run blow up. Below the limit the update is the single step as written.
#pragma once
#include <cmath>
#include <vector>

namespace mirl410 {

inline constexpr double kStableStepLimit = 2.5;
inline constexpr int kMaxSubSteps = 100000;

// The number of equal sub-steps for an update of rate |slope| over dt.
inline int SubSteps(double slope, double dt) {
  double z = std::fabs(slope) * dt;
  if (!(z > kStableStepLimit)) return 1;  // also NaN: the arithmetic check reports it
  if (z >= kStableStepLimit * kMaxSubSteps) return kMaxSubSteps;
  return static_cast<int>(std::ceil(z / kStableStepLimit));
}

template <class F>
float Rk4(float y, float dt, F f) {
  int n = SubSteps(f(double(y) + 1.0) - f(double(y)), dt);
  float h = n == 1 ? dt : static_cast<float>(double(dt) / n);
  for (int i = 0; i < n; ++i) {
    float k1 = static_cast<float>(h * f(y));
    float k2 = static_cast<float>(h * f(y + k1 / 2.0));
    float k3 = static_cast<float>(h * f(y + k2 / 2.0));
    float k4 = static_cast<float>(h * f(double(y) + k3));
    y = static_cast<float>(y + (double(k1) + 2.0 * k2 + 2.0 * k3 + k4) / 6.0);
  }
  return y;
}

// The same scheme for a set of states advanced together (the nodes of a
// wall), y' = f(y) with f(y, dydt) filling the derivatives, over dt in n equal
// sub-steps. Worked in double; the caller rounds what it stores.
template <class F>
void Rk4System(std::vector<double>& y, double dt, int n, F f) {
  const size_t size = y.size();
  std::vector<double> k1(size), k2(size), k3(size), k4(size), at(size);
  const double h = dt / n;
  for (int step = 0; step < n; ++step) {
    f(y, k1);
    for (size_t i = 0; i < size; ++i) at[i] = y[i] + h * k1[i] / 2;
    f(at, k2);
    for (size_t i = 0; i < size; ++i) at[i] = y[i] + h * k2[i] / 2;
    f(at, k3);
    for (size_t i = 0; i < size; ++i) at[i] = y[i] + h * k3[i];
    f(at, k4);
    for (size_t i = 0; i < size; ++i) y[i] += h * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]) / 6;
  }
}

}  // namespace mirl410
