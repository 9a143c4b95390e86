/*
 * Holds the coefficient tables as literals and copies them into one shared instance. Calculations
 * reach it through Tables(), which loads on first use, so calling LoadTables beforehand is
 * optional. FillTables can also fill a caller's own copy. The load flag has no lock, so the first
 * use belongs on one thread.
 */
#include "ventilation/mirl22/tables.h"

#include <algorithm>

namespace mirl22 {
namespace {

Mirl22Tables g_tables;
bool g_loaded = false;

// Copies row by row and stops at whichever ends first, the table or the list. A short list leaves
// the remaining cells untouched and surplus values are dropped silently, so a missing number
// shifts all later ones.
template <int R, int C>
void Fill(float (&table)[R][C], int firstRow, std::initializer_list<float> values) {
  auto it = values.begin();
  for (int r = firstRow; r < R && it != values.end(); ++r)
    for (int c = 0; c < C && it != values.end(); ++c) table[r][c] = *it++;
}

}  // namespace

void FillTables(Mirl22Tables& t) {
  // Zeroes the unused row 0 of the panel polynomials, which no Fill below writes.
  t = Mirl22Tables{};
  Fill(t.JetInteractionTable, 0,
       {9, 10, 12.5f, 15, 20, 30, 40,
        1, 1, 1.13f, 1.2f, 1.3f, 1.4f, 1.45f,
        1, 1.2f, 1.4f, 1.45f, 1.51f, 1.65f, 1.7f});
  // Starting at row 1, the ninth value, 2.05051, becomes a0 of row 3.
  Fill(t.PanelInteractionPolynomials, 1,
       {1.39984f, .3746035f, -70.03175f, 292.0635f,
        1.74547f, -2.888895f, -41.98281f, 191.4527f,
        2.05051f, -10.22117f, 23.84539f, 7.488637f,
        2.284387f, -10.71852f, -33.17383f, 275.7837f,
        2.540635f, -18.23176f, 20.1271f, 165.079f,
        2.725657f, -21.11532f, -4.920396f, 339.2778f,
        2.953496f, -31.35341f, 131.4165f, 114.9344f,
        3.181253f, -37.01481f, 153.3786f, -111.6796f,
        3.580032f, -58.36396f, 477.7486f, -1249.648f,
        3.722481f, -67.62322f, 634.4437f, -1819.448f,
        3.893423f, -78.7343f, 822.4773f, -2503.207f,
        3.893423f, -78.7343f, 822.4773f, -2503.207f});
  Fill(t.SquarePanelConstraintPolynomials, 0,
       {9.16666e-03f, 4.208337e-02f, -7.41666e-02f, 1.291667e-02f,
        .0158335f, 1.374978e-02f, -6.083325e-02f, 1.125e-02f,
        .431666f, -.6675f, .2183333f, -.0225f,
        .2241667f, -.5862501f, .2158334f, -.02375f,
        -.1433333f, -.265f, .1233333f, -1.5e-02f,
        -.38f, -3.91666e-02f, 4.5e-02f, -5.833333e-03f});
  Fill(t.StripPanelConstraintPolynomials, 0,
       {.2183333f, -.4183333f, .1466666f, -1.666666e-02f,
        .1316666f, -.3366667f, .1183333f, -1.33333e-02f,
        -.2083333f, -9.166666e-02f, 5.83333e-02f, -8.33333e-03f,
        -.525f, .2208335f, -5e-02f, 4.166666e-03f,
        -.84166666f, .5333333f, -.1583333f, 1.666666e-02f,
        -.8916666f, .5124998f, -.1333333f, 1.25e-02f});
}

void LoadTables() {
  FillTables(g_tables);
  g_loaded = true;
}

const Mirl22Tables& Tables() {
  if (!g_loaded) LoadTables();
  return g_tables;
}

}  // namespace mirl22
