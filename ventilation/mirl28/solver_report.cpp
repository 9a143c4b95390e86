/*
 * Collects messages and row numbers in the order first met, adding one only when a linear search
 * does not find it.
 */
#include "ventilation/mirl28/solver_report.h"

#include <algorithm>

namespace mirl28 {

void SolverReport::Message(const std::string& text) {
  if (std::find(messages.begin(), messages.end(), text) == messages.end())
    messages.push_back(text);
}

void SolverReport::Unsettled(int row) {
  if (std::find(unsettledRows.begin(), unsettledRows.end(), row) == unsettledRows.end())
    unsettledRows.push_back(row);
}

}  // namespace mirl28
