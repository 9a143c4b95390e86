/*
 * Finds where a fan's curve meets the resistance of the ducts beside it. SolveFanSection looks up
 * the neighbours at the fan's node, then picks one of three cases: ducts on both sides, suction
 * only or discharge only. Each case states the balance as a fixed point for the secant solver, and
 * the pressures and flow are written back together at the end. On a side without a duct, the fan
 * row's own pressure is the given boundary value.
 */
#include "ventilation/mirl28/fan_solver.h"

#include <optional>

#include "platform/arith.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl28/junction_solvers.h"
#include "ventilation/mirl28/secant.h"
#include "common/network/duct_columns.h"

namespace mirl28 {

using namespace network::duct;
using network::SectionTable;

float FanRise(float a, float b, float c, float q) {
  if (q <= 0) return a;
  return static_cast<float>(a + static_cast<double>(b) * q - static_cast<double>(c) * q * q);
}

void SolveFanSection(SectionTable& t, int r, SolverReport& report, const NodeIndex* index) {
  std::optional<NodeIndex> own;
  // A fan has one node number for both ends, so a single lookup yields both sides. The optional
  // keeps a locally built index alive while the reference into it is used.
  const NodeIndex::Rows& at = (index ? *index : own.emplace(t)).At(t.StartNode(r));
  int suction = 0, discharge = 0, suctionCount = 0, dischargeCount = 0;
  for (int i : at.ending)
    if (i != r && ++suctionCount == 1) suction = i;
  for (int i : at.starting)
    if (i != r && ++dischargeCount == 1) discharge = i;
  if (suctionCount > 1 || dischargeCount > 1) {
    report.Message("Больше одного участка подключено к нагнетателю по N"_cp +
                   platform::FreeFormat(r));
    return;
  }
  if (!suction && !discharge) {
    report.Message("Вентилятор без сети по номеру "_cp + platform::FreeFormat(r));
    return;
  }
  const float a = t(r, FanA), b = t(r, FanB), c = t(r, FanC);
  float pi = t(r, StartPressure), po = t(r, EndPressure);
  const float pfs = suction ? t(suction, StartPressure) : 0;
  const float ss = suction ? t(suction, Resistance) : 0;
  const float pfd = discharge ? t(discharge, EndPressure) : 0;
  const float sd = discharge ? t(discharge, Resistance) : 0;
  // A fan with no flow yet starts the search from 0.1 m3/s.
  const float qStart = t(r, Flow) != 0 ? t(r, Flow) : 0.1f;
  float q;
  if (suction && discharge) {
    // The flow the discharge section carries when the fan takes flow x.
    auto h = [&](float x) {
      // Inlet pressure is the suction duct's far pressure less its loss, and the fan's rise gives
      // the outlet. With pfs = pfd = 0, ss = 100, sd = 400 and a constant rise of 500, x = 1 gives
      // -100, then 400, then a flow of 1 again: the working point.
      const float in = platform::Store(pfs - ss * SignedSquare(x));
      const float out = static_cast<float>(in + static_cast<double>(FanRise(a, b, c, x)));
      return FlowUnderDrop(static_cast<double>(out) - pfd, sd);
    };
    const SecantResult res = SecantFixedPoint(h, qStart, kFlowTolerance);
    if (!res.converged) report.Unsettled(r);
    // For equal trials the solver's value is not used and the fan is taken to deliver nothing; the
    // pressures below then follow from that zero flow.
    q = res.equalTrials ? 0 : res.value;
    pi = platform::Store(pfs - ss * SignedSquare(q));
    po = static_cast<float>(pi + static_cast<double>(FanRise(a, b, c, q)));
  } else if (suction) {
    // Blows into its own given outlet pressure: the flow the suction side
    // carries when the fan takes flow x.
    auto h = [&](float x) {
      // A negative trial flow is treated as 0, so the rise stays at a, as in FanRise.
      const double qp = x < 0 ? 0 : x;
      const float in = static_cast<float>(po - (b * qp - c * qp * qp + a));
      return FlowUnderDrop(static_cast<double>(pfs) - in, ss);
    };
    const SecantResult res = SecantFixedPoint(h, qStart, kFlowTolerance);
    if (!res.converged) report.Unsettled(r);
    q = res.equalTrials ? 0 : res.value;
    pi = q < 0 ? static_cast<float>(po - static_cast<double>(a))
               : static_cast<float>(po - (b * static_cast<double>(q) - c * static_cast<double>(q) * q + a));
  } else {
    // Draws from its own given inlet pressure: the outlet pressure x gives the
    // discharge flow, and the flow the fan's rise.
    auto h = [&](float x) {
      double qd = FlowUnderDrop(static_cast<double>(x) - pfd, sd);
      if (qd < 0) qd = 0;
      return static_cast<float>(pi + static_cast<double>(a) + b * qd - c * qd * qd);
    };
    const float start = po != 0 ? po : static_cast<float>(static_cast<double>(a) + pi);
    // The unknown here is a pressure, not a flow, so the pressure tolerance applies.
    const SecantResult res = SecantFixedPoint(h, start, kPressureTolerance);
    if (!res.converged) report.Unsettled(r);
    // Falls back to the outlet pressure at zero flow, the given inlet plus a.
    po = res.equalTrials ? static_cast<float>(static_cast<double>(a) + pi) : res.value;
    q = FlowUnderDrop(static_cast<double>(po) - pfd, sd);
  }
  t(r, StartPressure) = pi;
  t(r, EndPressure) = po;
  t(r, Flow) = q;
}

}  // namespace mirl28
