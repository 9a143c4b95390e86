/*
 * Builds a calculation's result as lists of coloured lines, one for the screen and one for the
 * printer. Both finish with the judged lines, which compare the workplace point with the limits
 * held in the state. The Rr and Rv printout reuses the screen list with its colours reset, while
 * Vpep and Nrv have printed lists of their own, so a line added to the screen does not reach their
 * paper. Values are taken as they stand, so the state and the point must be worked out beforehand.
 */
#include "ventilation/mirl22/fan_jet_report.h"

#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl22/fan_jet_texts.h"

namespace mirl22 {
namespace {

using platform::FreeFormat;

// Leaves the area as a product of one opening and the number of openings, so the reader sees both
// figures typed in the catalogue.
std::string AreaTimes(std::string_view label, float F, float ns) {
  return std::string(label) + FreeFormat(F) + "*" + FreeFormat(ns);
}

// The label is converted on the first call and then kept, so the returned reference stays valid
// until the program ends. Screen and printout share it, and a change of wording shows in both.
const std::string& L1Label() {
  static const std::string s = "Расход воздуха через один воздухораспределитель, м3/час"_cp;
  return s;
}
const std::string& VoLabel() {
  static const std::string s = "Cкорость выхода воздуха из воздухораспределителя, м/с"_cp;
  return s;
}
const std::string& LzLabel() {
  static const std::string s = "Длина зоны помещения обслуживаемая одним воздухораспределителем, м"_cp;
  return s;
}
const std::string& AzLabel() {
  static const std::string s = "Площадь поперечного сечения этой зоны помещения, м2"_cp;
  return s;
}
const std::string& HLabel() {
  static const std::string s = "Высота установки воздухораспределителя, м"_cp;
  return s;
}
const std::string& TiltLabel() {
  static const std::string s = "Угол наклона (-{вверх} +{вниз}), град    "_cp;
  return s;
}
const std::string& XwLabel() {
  static const std::string s = "Горизонтальное расстояние от воздухораспределителя до рабочего места, м"_cp;
  return s;
}
const std::string& VpepFLabel() {
  static const std::string s = "Площадь живого сечения воздухораспределителя, м2     "_cp;
  return s;
}
const std::string& VpepXLabel() {
  static const std::string s = "Горизонтальное расстояние вдоль потока от в.p. до рабочего места (X), м"_cp;
  return s;
}
const std::string& VpepYLabel() {
  static const std::string s = "Горизонтальное расстояние поперек потока от в.p. до рабочего места (Y), м"_cp;
  return s;
}

// The loop copies each line, so resetting its colour leaves the source report as it was.
void Append(Report& to, const Report& from, bool colours) {
  for (ReportLine line : from) {
    if (!colours) line.colour = 7;
    to.push_back(line);
  }
}

}  // namespace

Report JudgedLines(const FanJetState& st, const JetPoint& p) {
  Report r;
  // The colour is carried down the list. With a velocity of 0.6 against 0.5 allowed, the velocity
  // line stays 7, but the warning and the lines after it turn 12, even if the temperature
  // difference is within its limit.
  int colour = 7;
  r.push_back({platform::Using("Действительная скорость воздуха на рабочем месте, ##.## м/с"_cp, {p.v}), colour});
  // A value equal to the limit passes, the same strict comparison JetTable uses for its red rows.
  if (p.v > st.vallow) {
    colour = 12;
    r.push_back({Labelled("Подвижность воздуха на рабочем месте больше допустимой"_cp, st.vallow) + "!", colour});
  }
  r.push_back({Labelled("Перепад температур воздуха на рабочем месте, оС"_cp, p.dT), colour});
  if (p.dT > st.dTallow) {
    colour = 12;
    r.push_back({Labelled("Расчетный перепад температур больше допустимого"_cp, st.dTallow) + "!", colour});
  }
  r.push_back({Labelled("Потери давления в воздухорасределителе, Па"_cp, st.dP), colour});
  return r;
}

// The lines depend on the kind: Vpep has no installation height or tilt and shows the workplace as
// X and Y, while the others show a single horizontal distance.
Report FanJetResult(FanJetKind kind, const FanJetInput& in, const FanJetState& st, const JetPoint& p) {
  const FanJetTexts& t = TextsOf(kind);
  const bool vpep = kind == FanJetKind::Vpep;
  Report r;
  r.push_back({t.resultTitle});
  r.push_back({""});
  r.push_back({Labelled(L1Label(), st.L1)});
  // The two labels differ just in trailing spaces, which are part of the text.
  r.push_back({Labelled(vpep ? "Количество воздухораспределителей, шт "_cp
                             : "Количество воздухораспределителей, шт    "_cp, in.N)});
  r.push_back({Labelled("Температура воздуха в рабочей зоне, оС"_cp, in.tz)});
  r.push_back({Labelled(vpep ? "Температура приточного воздуха, оС    "_cp
                             : "Температура приточного воздуха, оС"_cp, in.t0)});
  r.push_back({Labelled(VoLabel(), st.vo)});
  if (kind == FanJetKind::Nrv)
    r.push_back({AreaTimes("Площадь живого сечения одного воздухораспределителя НРВ "_cp, in.F, in.ns)});
  else if (vpep)
    r.push_back({Labelled(VpepFLabel(), in.F)});
  else
    r.push_back({Labelled("Площадь живого сечения "_cp, in.F)});
  if (!vpep) {
    r.push_back({Labelled(HLabel(), in.h)});
    r.push_back({Labelled(TiltLabel(), in.tilt)});
  }
  r.push_back({Labelled(LzLabel(), in.Lz)});
  r.push_back({Labelled(AzLabel(), in.Az)});
  if (vpep) {
    r.push_back({Labelled(VpepXLabel(), in.X)});
    r.push_back({Labelled(VpepYLabel(), in.Y)});
    // The height is fixed text because AfterInput sets hz to 2 for this kind; the two must change
    // together.
    r.push_back({"Высота рабочей зоны, 2 м"_cp});
  } else {
    r.push_back({Labelled(XwLabel(), in.xw)});
    r.push_back({Labelled("Высота рабочей зоны, м"_cp, in.hz)});
  }
  r.push_back({""});
  Append(r, JudgedLines(st, p), true);
  return r;
}

Report FanJetPrintBlock(FanJetKind kind, const FanJetInput& in, const FanJetState& st, const JetPoint& p) {
  Report r;
  r.push_back({""});
  // These two kinds print what the screen shows, title included, with colour 7 throughout.
  if (kind == FanJetKind::Rr || kind == FanJetKind::Rv) {
    Append(r, FanJetResult(kind, in, st, p), false);
  } else if (kind == FanJetKind::Vpep) {
    // Follows the screen's order for Vpep, but pads some labels differently and adds a line saying
    // that the distributor stands inside the working zone.
    r.push_back({TextsOf(kind).resultTitle});
    r.push_back({""});
    r.push_back({Labelled(L1Label(), st.L1)});
    r.push_back({Labelled("Количество воздухораспределителей, шт    "_cp, in.N)});
    r.push_back({Labelled("Температура воздуха в рабочей зоне, оС   "_cp, in.tz)});
    r.push_back({Labelled("Температура приточного воздуха, оС       "_cp, in.t0)});
    r.push_back({Labelled(VoLabel(), st.vo)});
    r.push_back({Labelled(VpepFLabel(), in.F)});
    r.push_back({"Воздухораспределитель расположен в пределах рабочей зоны"_cp});
    r.push_back({Labelled(LzLabel(), in.Lz)});
    r.push_back({Labelled(AzLabel(), in.Az)});
    r.push_back({Labelled(VpepXLabel(), in.X)});
    r.push_back({Labelled(VpepYLabel(), in.Y)});
    // The literal repeats the hz of 2 that AfterInput sets for Vpep.
    r.push_back({Labelled("Высота рабочей зоны, м"_cp, 2)});
    r.push_back({""});
    Append(r, JudgedLines(st, p), false);
  } else {
    // The Nrv printout also gives the total flow and the temperature limit, which the screen
    // leaves out, and puts the temperatures after the geometry.
    r.push_back({"РАСЧЕТ ВОЗДУХОРАСПРЕДЕЛИТЕЛЕЙ  НРВ"_cp});
    r.push_back({""});
    r.push_back({Labelled("Общий расход воздуха, м3/час"_cp, in.L)});
    r.push_back({Labelled("Количество воздухораспределителей, шт."_cp, in.N)});
    r.push_back({Labelled(L1Label(), st.L1)});
    r.push_back({AreaTimes("Площадь живого сечения одного воздухораспределителя "_cp, in.F, in.ns)});
    r.push_back({Labelled(VoLabel(), st.vo)});
    r.push_back({Labelled(HLabel(), in.h)});
    r.push_back({Labelled(TiltLabel(), in.tilt)});
    r.push_back({Labelled(LzLabel(), in.Lz)});
    r.push_back({Labelled(AzLabel(), in.Az)});
    r.push_back({Labelled("Температура воздуха в рабочей зоне, оС"_cp, in.tz)});
    r.push_back({Labelled("Температура приточного воздуха, оС"_cp, in.t0)});
    // The label follows the same test as dTallow in Recalculate: with tz = 25 and t0 = 18 the
    // limit is a minimum. Changing one without the other would mislabel the value.
    r.push_back({Labelled(in.tz > in.t0 ? "Минимальная температура воздуха в рабочей зоне, оС"_cp
                                        : "Максимальная температура воздуха в рабочей зоне, оС"_cp,
                          in.tlim)});
    r.push_back({Labelled(XwLabel(), in.xw)});
    r.push_back({Labelled("Высота рабочей зоны, м"_cp, in.hz)});
    r.push_back({""});
    Append(r, JudgedLines(st, p), false);
  }
  r.push_back({""});
  return r;
}

}  // namespace mirl22
