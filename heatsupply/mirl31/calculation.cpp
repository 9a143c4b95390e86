#include "heatsupply/mirl31/calculation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "heatsupply/mirl31/columns.h"
#include "heatsupply/mirl31/hydraulics.h"
#include "platform/arith.h"
#include "platform/cp866.h"

namespace mirl31 {
namespace {

using platform::Div;
using platform::Sqrt;
using platform::Store;
using Table = network::SectionTable;

// The working state of one run.
class Run {
 public:
  Run(HeatNetwork& net, const MessageSink& say)
      : net_(net), t_(net.table), b_(net.branch), n_(net.RowCount()), say_(say) {}

  CalculationResult Go() {
    OrderCheck();
    if (!RowDataCheck() || !PumpDataCheck()) return Stopped();
    int rings = 0;
    if (!TopologyCheck(rings)) return Stopped();
    if (rings != 0) return {CalculationOutcome::Ring, rings};
    if (!SumFlows()) return Stopped();
    SectionResistance(net_);
    SectionLosses(t_);
    if (!Fold()) return boosterTooStrong_ != 0 ? BoosterStop() : Stopped();
    if (!Distribute()) return Stopped();
    CalculationResult done;
    for (int i = 1; i <= n_; ++i) {
      if (!t_.IsEmptyRow(i) && !FlowSettled(t_(i, ComputedFlow), b_[i].flow)) done.settled = false;
      t_(i, ComputedFlow) = b_[i].flow;
      t_(i, ComputedLoss) = Store(b_[i].drop / 1000.0);
    }
    platform::CheckArithmetic();
    return done;
  }

 private:
  static CalculationResult Stopped() { return {CalculationOutcome::Stopped}; }

  // The figures of the booster's branch (the booster, the row it feeds and
  // every row fed through that one) are no result: they are cleared, so that
  // no sheet shows them. The rows above a row are the ones it feeds, and a
  // row is fed by the row whose end node is its start node.
  CalculationResult BoosterStop() {
    const int booster = boosterTooStrong_;
    std::vector<float> nodes;
    auto clear = [&](int r) {
      t_(r, ComputedFlow) = 0;
      t_(r, ComputedLoss) = 0;
      if (t_.EndNode(r) != 0) nodes.push_back(t_.EndNode(r));
    };
    t_(booster, ComputedFlow) = 0;
    t_(booster, ComputedLoss) = 0;
    if (booster > 1 && !t_.IsEmptyRow(booster - 1)) clear(booster - 1);
    for (int r = booster - 2; r >= 1; --r)
      if (!t_.IsEmptyRow(r) && std::find(nodes.begin(), nodes.end(), t_.StartNode(r)) != nodes.end())
        clear(r);
    CalculationResult r{CalculationOutcome::BoosterTooStrong};
    r.boosterRow = booster;
    return r;
  }

  // Gives a message; returns false, so a stop reads "return Say(...)".
  bool Say(const std::string& text, int row) {
    say_(text, row);
    return false;
  }

  // A row is passed down from one whose end node is its start node; the
  // numbering puts that row at or below it.
  void OrderCheck() {
    for (int i = 1; i <= n_; ++i) {
      bool found = false;
      for (int j = n_; j >= i && !found; --j) found = t_.EndNode(j) == t_.StartNode(i);
      if (!found) Say("Пропущен участок или нарушена их последовательность N="_cp, i);
    }
  }

  bool RowDataCheck() {
    for (int i = 1; i <= n_; ++i) {
      switch (KindOf(t_, i)) {
        case RowKind::Empty:
        case RowKind::Source:
          break;
        case RowKind::Consumer: {
          const float G = t_(i, DesignFlow);
          if (G == 0) return Say("Hе введён расход N="_cp, i);
          t_(i, Resistance) = Store(Div(1000.0f * static_cast<double>(t_(i, DesignLoss)),
                                        static_cast<double>(G) * G));
          break;
        }
        case RowKind::Booster:
          Say("Нагнетатель по N="_cp, i);
          break;
        case RowKind::Pipe:
          if (t_(i, PipeDiameter) == 0)
            return Say("Не введен диаметр трубопровода на участке - "_cp, i);
          if (t_(i, SectionLength) == 0)
            return Say("Не введена длина трубопровода на участке - "_cp, i);
          break;
      }
      platform::CheckArithmetic();
    }
    return true;
  }

  bool PumpDataCheck() {
    for (int i = 1; i <= n_; ++i) {
      switch (KindOf(t_, i)) {
        case RowKind::Empty:
          break;
        case RowKind::Source:
        case RowKind::Booster:
          if (t_(i, PumpA) == 0) return Say("Нет данных по насосам, N"_cp, i);
          break;
        case RowKind::Consumer:
        case RowKind::Pipe:
          b_[i].characteristic = t_(i, Resistance);
          break;
      }
    }
    return true;
  }

  // Counts the pipes that end at each pipe's (or booster's) end node: one
  // more than itself means an open ring, two more a closed ring node.
  bool TopologyCheck(int& rings) {
    rings = 0;
    for (int i = 1; i <= n_; ++i) {
      switch (KindOf(t_, i)) {
        case RowKind::Empty:
          break;
        case RowKind::Consumer:
          if (t_(i, DesignFlow) == 0) return Say("Нет расхода по N="_cp, i);
          if (t_(i, DesignLoss) == 0) return Say("Нет давления по N="_cp, i);
          break;
        case RowKind::Source:
          Say("Источник теплоты по N="_cp, i);
          break;
        case RowKind::Pipe:
        case RowKind::Booster: {
          int count = -1;
          for (int j = 1; j <= n_; ++j)
            if (t_.StartNode(j) != 0 && t_.StartNode(j) != t_.EndNode(j) &&
                t_.EndNode(j) == t_.EndNode(i))
              ++count;
          if (count == 1)
            Say("Кольцо разомкнуто по N="_cp, i);
          else if (count == 2)
            ++rings;
          else if (count != 0)
            return Say("Кол-во трубопроводов больше трёх N="_cp, i);
          break;
        }
      }
    }
    return true;
  }

  // Design flows from the ends towards the source: the rows above a row are
  // summed before it.
  bool SumFlows() {
    for (int i = 1; i <= n_; ++i) {
      switch (KindOf(t_, i)) {
        case RowKind::Empty:
          break;
        case RowKind::Source:
          t_(i, DesignFlow) = t_(i - 1, DesignFlow);
          break;
        case RowKind::Consumer:
          if (!(t_(i, DesignFlow) > 0)) return Say("Введите расход на участке N="_cp, i);
          break;
        case RowKind::Pipe:
        case RowKind::Booster: {
          int found = 0;
          double sum = 0;
          for (int j = 1; j <= n_; ++j) {
            if (t_.StartNode(j) != t_.EndNode(i) || IsBooster(t_, j)) continue;
            if (++found > 3) break;
            sum += t_(j, DesignFlow);
          }
          if (found == 0 || found > 3) return Say("Проверьте нумерацию участков сети N="_cp, i);
          t_(i, DesignFlow) = Store(sum);
          break;
        }
      }
      platform::CheckArithmetic();
    }
    return true;
  }

  // A source takes the characteristic of its head section; a booster lowers
  // the characteristic of the row it feeds by its head. False when the
  // booster's step cannot settle (boosterTooStrong_ names it).
  bool ApplyPumpRow(int i) {
    const double a = t_(i, PumpA), bb = t_(i, PumpB), c = t_(i, PumpC);
    if (KindOf(t_, i) == RowKind::Source) {
      for (int j = n_; j >= 1; --j) {
        if (t_.StartNode(j) == t_.EndNode(i)) {
          b_[i].characteristic = b_[j].characteristic;
          break;
        }
      }
      const double G = t_(i, DesignFlow);
      t_(i, DesignLoss) = Store((bb * G - c * G * G + a) / 1000.0);
      return true;
    }
    const double G = b_[i].flow;  // the previous calculation's flow
    float H = Store(bb * G - c * G * G + a);
    t_(i, DesignLoss) = Store(H / 1000.0);
    if (H < 0) H = 0;
    // With p the booster's previous loss B·G², the step is B ← S·B/(H/G² + B)
    // for the characteristic S of the row it feeds: it settles on S − H/G²,
    // and has no positive value to settle on when the branch loses no more
    // than the booster's head at that flow. Repeated runs would drive B
    // towards 0 and leave every consumer behind the booster off its energy
    // balance. The first run after loading has no flow yet to test.
    const double S = b_[i - 1].characteristic;
    if (G > 0 && H >= S * G * G) {
      boosterTooStrong_ = i;
      return false;
    }
    float p = t_(i, ComputedLoss);
    if (p == 0) p = 0.1f;
    b_[i].characteristic = Store(Div(S, Div(H, 1000.0 * p) + 1.0));
    t_(i, Resistance) = b_[i].characteristic;
    return true;
  }

  // Characteristics from the periphery towards the source: a row in series
  // with what it feeds, parallel branches as 1/(Σ 1/√S)².
  bool Fold() {
    for (int i = 1; i <= n_; ++i) {
      switch (KindOf(t_, i)) {
        case RowKind::Empty:
        case RowKind::Consumer:
          break;
        case RowKind::Source:
        case RowKind::Booster:
          if (!ApplyPumpRow(i)) return false;
          break;
        case RowKind::Pipe: {
          std::array<float, 3> list{};
          int k = 0;
          for (int j = 1; j <= n_; ++j) {
            const bool sourceHere = IsSource(t_, j) && t_.EndNode(j) == t_.EndNode(i);
            if (!sourceHere && t_.StartNode(j) != t_.EndNode(i)) continue;
            if (sourceHere || IsBooster(t_, j)) {
              if (k == 0) return Say("Проверьте нумерацию участков сети N="_cp, i);
              list[k - 1] = b_[j].characteristic;
            } else {
              if (k == 3) return Say("Проверьте нумерацию участков сети N="_cp, i);
              list[k++] = b_[j].characteristic;
            }
          }
          if (k == 0) return Say("Проверьте нумерацию участков сети N="_cp, i);
          double conductance = 0;
          if (k == 1) {
            b_[i].characteristic = Store(static_cast<double>(b_[i].characteristic) + list[0]);
          } else {
            for (int e = 0; e < k; ++e) conductance += Div(1.0, Sqrt(list[e]));
            b_[i].characteristic = Store(b_[i].characteristic + Div(1.0, conductance * conductance));
          }
          break;
        }
      }
      platform::CheckArithmetic();
    }
    return true;
  }

  // Flows from the source towards the periphery: the source's operating
  // point, then each branch's share of its feeding flow, G = F/(1 + Σ√(S/Sⱼ)).
  bool Distribute() {
    for (int i = n_; i >= 1; --i) {
      const RowKind kind = KindOf(t_, i);
      if (kind == RowKind::Empty) continue;
      if (kind == RowKind::Source) {
        if (!OperatingPoint(i)) return Say("Нет данных по насосам, N"_cp, i);
      } else if (kind == RowKind::Booster) {
        // The booster passes on the flow of the section below it, which feeds it.
        if (i == n_) return Say("Ошибка нумерации участков N="_cp, i);
        b_[i].flow = b_[i + 1].flow;
      } else if (kind == RowKind::Pipe || kind == RowKind::Consumer) {
        int feeder = 0;
        for (int j = n_; j >= 1 && feeder == 0; --j)
          if (t_.EndNode(j) == t_.StartNode(i)) feeder = j;
        if (feeder == 0) return Say("Oшибка нумерации участков N="_cp, i);
        const double F = b_[feeder].flow;
        const double S = b_[i].characteristic;
        double shares = 1;
        int siblings = 0;
        for (int j = n_; j >= 1; --j) {
          if (t_.StartNode(j) != t_.StartNode(i) || t_.EndNode(j) == t_.EndNode(i) ||
              IsBooster(t_, j))
            continue;
          if (++siblings > 2) return Say("Ошибка нумерации участков N="_cp, i);
          shares += Sqrt(Div(S, b_[j].characteristic));
        }
        b_[i].flow = Store(Div(F, shares));
      }
      const double G = b_[i].flow;
      b_[i].drop = Store(G * G * b_[i].characteristic);
      platform::CheckArithmetic();
    }
    return true;
  }

  // Where the pump curve a + bG − cG² meets the network's S·G²: the positive
  // root of (S + c)G² − bG − a = 0. False when the curves do not meet at a
  // flow of 0 or more.
  bool OperatingPoint(int i) {
    const double a = t_(i, PumpA), bb = t_(i, PumpB), c = t_(i, PumpC);
    const double S = b_[i].characteristic;
    const double radicand = bb * bb + 4.0 * (S + c) * a;
    if (radicand < 0) return false;
    const double G = Div(bb + Sqrt(radicand), 2.0 * (S + c));
    if (G < 0) return false;
    b_[i].flow = Store(G);
    return true;
  }

  HeatNetwork& net_;
  Table& t_;
  std::vector<BranchValues>& b_;
  const int n_;
  const MessageSink& say_;
  int boosterTooStrong_ = 0;
};

}  // namespace

bool FlowSettled(float before, float after) {
  const double change = std::fabs(static_cast<double>(after) - before);
  return change <= std::max(5e-4, 1e-5 * std::fabs(static_cast<double>(after)));
}

void SectionLosses(network::SectionTable& t) {
  for (int i = 1; i <= t.RowCount(); ++i) {
    if (t.StartNode(i) == 0) continue;
    const double G = t(i, DesignFlow);
    t(i, DesignLoss) = Store(G * G * t(i, Resistance) / 1000.0);
  }
}

CalculationResult NetworkCalculation(HeatNetwork& net, const MessageSink& say) {
  return Run(net, say).Go();
}

}  // namespace mirl31
