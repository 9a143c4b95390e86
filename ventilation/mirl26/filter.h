// Air filters: initial and final resistance, dust capacity, service life and
// cleaning efficiency of one of the twelve filter types of the catalogue.
#pragma once

namespace mirl26 {

enum class FilterKind { Plain, Oil, Cells };

struct FilterInput {
  int row = 0;          // row of the filter table
  FilterKind kind = FilterKind::Plain;
  float L = 1000;       // air flow, m3/h
  float c0 = 1;         // initial dust content, mg/m3
  float H = 24;         // hours of work a day
  float p = 100;        // final dust load, % of the nominal
  float A = 1;          // working area, m2
  float N = 6;          // number of cells
  float Moil = 0;       // oil mass of the self-cleaning oil filter, kg
};

struct FilterResult {
  bool calculated = false;  // false: no dust capacity, nothing to show
  float D = 0;          // nominal dust capacity, g/m2
  float m = 0;          // dust held at service, g/m2
  float q = 0;          // face load, m3/(h·m2)
  float P0 = 0, P1 = 0; // initial and final resistance, Pa
  float eta = 0;        // cleaning efficiency
  float T = 0;          // hours to service
  float days = 0;       // days to service
  float c1 = 0;         // dust content after the filter, mg/m3
};

// The working area of a cell filter, m2.
float CellArea(float N);

FilterResult CalculateFilter(const FilterInput& in);

}  // namespace mirl26
