// The databases of the heating chain (mirl41, mirl44, mirl410), all in
// c:\mirl\savers:
//   ".dt1" disturbances hour by hour      disturbance_file.h
//   ".dt2" building and heat supply       characteristics_file.h (with the built-in building)
//   ".dt3" hourly results, 128-byte records  results_file.h
//   the six-line hand-over mirl41 -> mirl410  handover_files.h
// and the derived heat-transfer coefficients that mirl44 shows and mirl410
// computes with (coefficients.h).
#pragma once
#include "heating/heatingdb/characteristics_file.h"
#include "heating/heatingdb/coefficients.h"
#include "heating/heatingdb/disturbance_file.h"
#include "heating/heatingdb/handover_files.h"
#include "heating/heatingdb/results_file.h"
