/*
 * Supplies the catalogue tables of two grille series as lines ready for the screen. Both functions
 * put their rows under one shared header. Each list is built at the first call and then kept, so
 * the returned references stay valid for later callers.
 */
#include "ventilation/mirl22/shared/grille_catalogues.h"

#include "platform/cp866.h"

namespace mirl22 {
namespace {

// The rows must keep the column widths of the header, since nothing here aligns them.
std::vector<std::string> WithHeader(std::initializer_list<const char*> rows) {
  std::vector<std::string> lines = {
      "  Марка  │ Pасход воздуха │  Размер │ Площадь │"_cp,
      "         │    м3/час      │   F*n   │   м2    │"_cp,
      "─────────┼────────────────┼─────────┼─────────┤"_cp,
  };
  // The rows arrive as plain strings and are converted here; the header lines are converted where
  // they are written.
  for (const char* row : rows) lines.push_back(platform::ToCp866(row));
  return lines;
}

}  // namespace

const std::vector<std::string>& GrilleRrCatalogue() {
  static const std::vector<std::string> lines = WithHeader({
      "   PР-1  │    115-290     │ 100*200 │  0.016  │",
      "   PР-2  │    230-580     │ 100*400 │  0.032  │",
      "   PР-3  │    230-580     │ 200*200 │  0.032  │",
      "   PР-4  │    460-1050    │ 200*400 │  0.064  │",
      "   PР-5  │    690-1730    │ 200*600 │  0.096  │",
  });
  return lines;
}

// Holds its own static list, separate from the other series.
const std::vector<std::string>& GrilleRvCatalogue() {
  static const std::vector<std::string> lines = WithHeader({
      "   PB-1  │    160-1190    │ 150*150 │  0.022  │",
      "   PB-2  │    450-3350    │ 250*250 │  0.062  │",
      "   PB-3  │    720-5400    │ 250*400 │  0.100  │",
      "   PB-4  │   1150-8640    │ 400*400 │  0.160  │",
      "   PB-5  │   1730-12960   │ 400*600 │  0.240  │",
  });
  return lines;
}

}  // namespace mirl22
