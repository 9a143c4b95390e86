// What the solvers of one network calculation have to tell the user: rows they
// could not solve, rows whose iteration did not settle, and whether the
// network as a whole was still off its balance when the run ended. Each message is
// kept once, however many passes meet it; the calculation's screen shows them
// when it ends.
#pragma once
#include <string>
#include <vector>

namespace mirl28 {

struct SolverReport {
  std::vector<std::string> messages;  // CP866, in the order first met
  std::vector<int> unsettledRows;     // rows whose iteration reached its bound
  bool notFinished = false;           // the last pass left a node or a flow unsettled

  void Message(const std::string& cp866);
  void Unsettled(int row);
  // No message for the solver report's screen (notFinished is shown apart).
  bool Empty() const { return messages.empty() && unsettledRows.empty(); }
};

}  // namespace mirl28
