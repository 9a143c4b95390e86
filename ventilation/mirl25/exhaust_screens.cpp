// Keys 1, 2, 3 and 7: the uniform-suction duct, the canopy, the canopy-visor
// and the fume cupboard.
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl25/exhausts.h"
#include "ventilation/mirl25/screen_rows.h"
#include "ventilation/mirl25/screens.h"

namespace mirl25 {
namespace {

const char* const kDuctTitle =
    "РАСЧЕТ ВОЗДУХОВОДА РАВНОМЕРНОГО ВСАСЫВАНИЯ С ОТВЕРСТВИЯМИ ПОСТОЯННОЙ ПЛОЩАДИ";

// Clears the screen, prints the title on the given row and a blank line under it, so the next line
// printed falls on row + 2. The input pages pass 3 and rely on their first line being row 5.
void DuctTitle(int row) {
  platform::Cls();
  platform::Locate(row, 1);
  platform::PrintLn(platform::ToCp866(kDuctTitle));
  platform::PrintLn();
}

// Each string takes one screen row and is converted to code page 866 as it is printed. The fields
// below such a table are edited at fixed rows, so adding or removing a string means moving those
// rows too.
void PrintLines(std::initializer_list<const char*> lines) {
  for (const char* line : lines) platform::PrintLn(platform::ToCp866(line));
}

const char* const kContinue = "Для продолжения нажмите - <Enter>; для выхода - <Esc>";

}  // namespace

// Three input pages, then a page of results, repeated until the user leaves. The input is declared
// outside the loop, so after Enter every field starts from the value used last and only the
// changed ones need typing.
void UniformSuctionDuctScreen() {
  DuctInput in;
  for (;;) {
    DuctTitle(3);
    ValueLine("Oбщий расход воздуха, м3/час"_cp, in.Lt);
    platform::PrintLn("Вводим размеры воздуховода прямоугольного сечения:"_cp);
    ValueLine("  ширина воздуховода, м     "_cp, in.b);
    ValueLine("  высота воздуховода, м     "_cp, in.h);
    ValueLine("  длина  воздуховода, м     "_cp, in.l);
    ValueLine("Число отверстий, шт         "_cp, in.n);
    // Rows and columns are absolute and must match the lines just printed: the title is on row 3,
    // the flow on row 5, the subheading on row 6 and the four dimensions and counts on rows 7 to
    // 10. The column is the label's width plus two, here 28 + 2 = 30, which is why the labels are
    // padded to one length. The third member of a field is the check its value must pass.
    EditFields({{5, 30, &in.Lt}, {7, 30, &in.b}, {8, 30, &in.h}, {9, 30, &in.l},
                {10, 30, &in.n, AcceptedHoleCount}});

    DuctTitle(3);
    platform::PrintLn("Коеффициенты еквивалентной шероховатости воздуховодов:"_cp);
    platform::PrintLn();
    PrintLines({"Цельносварные воздуховоды         0.1-0.15", "Воздуховоды из кровельной стали   0.1-0.15",
                "Оцинкованные воздуховоды        0.015-0.18", "Цементные сглаженные и бетонные   0.3-0.8",
                "Железобетон                       2.5", "Каналы с цементной штукатуркой   0.05-0.22",
                "Каналы с из шлакобетонных плит    1.5"});
    platform::PrintLn();
    ValueLine("Абсолютная шероховатость стенок воздуховода       "_cp, in.k);
    ValueLine("Наибольшее допустимое отклонение расхода (5-10),% "_cp, in.deviation);
    // The seven table lines fill rows 7 to 13 and a blank row 14, which puts the roughness on row
    // 15 and the deviation on row 16. The deviation is a percentage strictly between 0 and 100;
    // the 5-10 in the label is advice and is not enforced.
    EditFields({{15, 52, &in.k}, {16, 52, &in.deviation, [](float d) { return d > 0 && d < 100; }}});

    DuctTitle(3);
    platform::PrintLn("Значения коеффициентов расхода некоторых отверствий или щелей:"_cp);
    platform::PrintLn();
    PrintLines({" с отбортованными краями                                 - 0.81",
                " с закругленными краями                                  - 0.95",
                " с острыми краями и поперечными направляющими пластинами - 0.56",
                " с отбортованными краями и поперечными направляющими пластинами - 0.7",
                " перфорация                                              - 0.625",
                " поперечная щель с козырьком                             - 0.69"});
    platform::PrintLn();
    ValueLine("Введите коэффициент расхода отверстия "_cp, in.mu);
    EditFields({{14, 40, &in.mu}});

    // All the inputs, the discharge coefficient last, must be edited before this call, as it works
    // out the opening area from them. That area is only a proposal: f is a copy the user may
    // overwrite, for instance with a size that can be made, and the check then takes both the
    // untouched design and the chosen f.
    const DuctDesign design = DesignUniformSuctionDuct(in);
    float f = design.f;
    platform::Locate(15, 1);
    UsingLine("Расчетная площадь единичного отверстия, #.### м2"_cp, {f});
    // Column 41 is where the number begins in the line above, after 40 characters of text; a
    // change to the wording has to move it.
    EditFields({{15, 41, &f}});
    const DuctResult r = CheckUniformSuctionDuct(in, design, f);

    platform::Cls();
    platform::Color(7);
    platform::Locate(5, 1);
    platform::PrintLn(platform::ToCp866(kDuctTitle));
    platform::PrintLn();
    ValueLine("Oбщий расход воздуха, м3/час  "_cp, in.Lt);
    platform::PrintLn("Pазмеры воздуховода прямоугольного сечения:"_cp);
    ValueLine("  ширина воздуховода, м       "_cp, in.b);
    ValueLine("  высота воздуховода, м       "_cp, in.h);
    ValueLine("  длина  воздуховода, м       "_cp, in.l);
    ValueLine("Число отверстий, шт           "_cp, in.n);
    ValueLine("Абсолютная шероховатость стенок воздуховода "_cp, in.k);
    ValueLine("Kоэффициент расхода отверстия "_cp, in.mu);
    platform::PrintLn();
    UsingLine("Площадь живого сечения решотки, #.### м2"_cp, {r.f});
    // The deviation comes back as a fraction and is shown in per cent, so 0.08 prints as 8.0,
    // comparable with the limit typed on the second page.
    UsingLine("Наибольшее отклонение расхода,  ###.# %"_cp, {100.0 * r.delta});
    UsingLine("Аэродинамическое сопротивление воздуховода, ####.# Па"_cp, {r.dP});
    platform::PrintLn();
    if (!ContinueOrLeave(platform::ToCp866(kContinue))) return;
  }
}

void CanopyScreen() {
  CanopyInput in;
  for (;;) {
    platform::Cls();
    platform::Locate(3, 1);
    platform::PrintLn("PАСЧЕТ ЗОНТА НАД ИСТОЧНИКОМ ТЕПЛОВЫДЕЛЕНИЙ"_cp);
    platform::PrintLn();
    ValueLine("Длина источника, м                                 "_cp, in.L);
    ValueLine("Ширина источника, м                                "_cp, in.B);
    ValueLine("Температура внутреннего воздуха, С                 "_cp, in.ta);
    ValueLine("Tемпература нагретой поверхности, С                "_cp, in.ts);
    ValueLine("Pасстояние от верха теплоисточника до зонта, м     "_cp, in.z);
    ValueLine("Отношение площади зонта к площади источника (1-1.5)"_cp, in.nA);
    ValueLine("Скорость воздуха в узком сечении зонта, (1-10) м/с "_cp, in.w);
    // The room temperature is edited in a first group because the check on the surface temperature
    // in the next group compares against it. That check holds the input by reference and so sees
    // the value just typed, not the one from when the page was drawn.
    EditFields({{5, 53, &in.L}, {6, 53, &in.B}, {7, 53, &in.ta}});
    EditFields({{8, 53, &in.ts, [&in](float t) { return t > in.ta; }}, {9, 53, &in.z},
                {10, 53, &in.nA, [](float n) { return n > 0.9f && n < 1.6f; }}, {11, 53, &in.w}});
    // A room temperature raised to the surface's leaves no rising flow to catch.
    if (in.ts <= in.ta) {
      platform::Locate(13, 1);
      ColouredLine(12, "Нет перепада температур!"_cp);
      platform::PrintLn();
      if (!ContinueOrLeave(platform::ToCp866(kContinue))) return;
      continue;
    }
    const CanopyResult r = Canopy(in);
    // The calculation may return another area ratio than the one typed. Copying it back makes the
    // results page show the ratio actually used, and the next round starts from it.
    in.nA = r.nA;

    platform::Cls();
    platform::Locate(3, 1);
    platform::PrintLn("PАСЧЕТ ЗОНТА НАД ИСТОЧНИКОМ ТЕПЛОВЫДЕЛЕНИЙ"_cp);
    platform::PrintLn();
    ValueLine("Длина источника, м                            "_cp, in.L);
    ValueLine("Ширина источника, м                           "_cp, in.B);
    ValueLine("Tемпература нагретой поверхности, С           "_cp, in.ts);
    ValueLine("Температура внутреннего воздуха, С            "_cp, in.ta);
    ValueLine("Pасстояние от верха теплоисточника до зонта, м"_cp, in.z);
    ValueLine("Отношение площади зонта к площади источника   "_cp, in.nA);
    ValueLine("Скорость воздуха в узком сечении зонта, м/с   "_cp, in.w);
    platform::PrintLn();
    UsingLine("Длина зонта,  ##.### м"_cp, {r.Lc});
    UsingLine("Ширина зонта, ##.### м"_cp, {r.Bc});
    UsingLine("Высота зонта, ##.### м"_cp, {r.Hc});
    UsingLine("Диаметер патрубка, #.### м"_cp, {r.dp});
    UsingLine("Объем воздуха удаляемого зонтом,          ###### м3/час"_cp, {r.Lz});
    UsingLine("Температура воздуха удаляемого зонтом,     ###.# С"_cp, {r.tz});
    UsingLine("Cкорость воздуха в приемном сечении зонта, ##.## м/с"_cp, {r.wz});
    UsingLine("Потери давления в сечении зонта,           ###.# Па"_cp, {r.dPz});
    // Both warnings can appear together, or neither, so the prompt below has no fixed row. The
    // colour must go back to 7 before the prompt, or it and the next page would be printed in the
    // warning colour.
    platform::Color(12);
    if (r.inefficient) platform::PrintLn("Зонт работает не эффективно!"_cp);
    if (r.unstable) platform::PrintLn("Неустойчивый конвективный поток воздуха!"_cp);
    platform::Color(7);
    platform::PrintLn();
    if (!ContinueOrLeave(platform::ToCp866(kContinue))) return;
  }
}

void CanopyVisorScreen() {
  VisorInput in;
  for (;;) {
    platform::Cls();
    platform::Locate(5, 10);
    platform::PrintLn("Pасчет  ЗОНТА-КОЗЫPЬКА"_cp);
    platform::PrintLn();
    ValueLine("Высота рабочего отверствия печи, м    "_cp, in.h);
    ValueLine("Ширина рабочего отверствия печи, м    "_cp, in.b);
    ValueLine("Температура воздуха в рабочей зоне, С "_cp, in.ta);
    ValueLine("Tемпература в печи, С                 "_cp, in.tf);
    platform::PrintLn();
    PrintLines({"Tемпература газовоздушной смеси не должна превышать:", "  при естественной тяге  300-350 С",
                "  при механической тяге   80-150 C"});
    platform::PrintLn();
    ValueLine("Температура газовоздушной смеси, С    "_cp, in.tm);
    // The order of editing follows the checks: the room temperature first, then the furnace above
    // it, then the mixture strictly between the two. With 20 in the room and 1000 in the furnace,
    // a mixture of 300 passes and one of 1000 does not.
    EditFields({{7, 40, &in.h}, {8, 40, &in.b}, {9, 40, &in.ta}});
    EditFields({{10, 40, &in.tf, [&in](float t) { return t > in.ta; }},
                {16, 40, &in.tm, [&in](float t) { return t > in.ta && t < in.tf; }}});
    // A room temperature raised afterwards past the mixture or the furnace
    // leaves nothing to mix down to.
    if (!(in.ta < in.tm && in.tm < in.tf)) {
      platform::Locate(18, 1);
      ColouredLine(12, "Неверно заданы температуры воздуха!"_cp);
      platform::PrintLn();
      if (!ContinueOrLeave(platform::ToCp866(kContinue))) return;
      continue;
    }
    const VisorResult r = CanopyVisor(in);

    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Pасчет  ЗОНТА-КОЗЫPЬКА"_cp);
    platform::PrintLn();
    ValueLine("Высота рабочего отверствия печи, м   "_cp, in.h);
    ValueLine("Ширина рабочего отверствия печи, м   "_cp, in.b);
    ValueLine("Tемпература в печи, С                "_cp, in.tf);
    ValueLine("Температура воздуха в рабочей зоне, С"_cp, in.ta);
    ValueLine("Скорость газовоздушной смеси, м/с    "_cp, r.wp);
    platform::PrintLn();
    UsingLine("Температура газовоздушной смеси, ###.# С"_cp, {r.tmix});
    UsingLine("Pасход воздуха из помещения,    ###### м3/час"_cp, {r.Lr});
    UsingLine("Pасход газовоздушной смеси,     ###### м3/час "_cp, {r.Lm});
    UsingLine("Ширина зонта,     ##.### м"_cp, {r.Bz});
    UsingLine("Вылет зонта,      ##.### м"_cp, {r.az});
    UsingLine("Диаметр патрубка, ##.### м"_cp, {r.dp});
    UsingLine("Потери давления в сечении зонта, ###.# Па"_cp, {r.dPz});
    // The figures above are printed even when the calculation did not settle, and the warning
    // tells the user not to take them as final. The blank line in the other branch fills the same
    // row, so the prompt stays in place.
    if (!r.settled) {
      ColouredLine(12, "Окончательного решения найти не удалось!"_cp);
    } else {
      platform::PrintLn();
    }
    if (!ContinueOrLeave(platform::ToCp866(kContinue))) return;
  }
}

void FumeCupboardScreen() {
  CupboardInput in;
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("     ВЫТЯЖНОЙ ШКАФ ПРИ НАЛИЧИИ ТЕПЛОВЫДЕЛЕНИЙ"_cp);
    platform::PrintLn();
    ValueLine("Введите высоту рабочего проема, м               "_cp, in.h);
    ValueLine("Введите ширину рабочего проема, м               "_cp, in.b);
    ValueLine("Температура воздуха в помещении, оС             "_cp, in.ta);
    ValueLine("Температура нагретых поверхностей, оС           "_cp, in.ts);
    ValueLine("Площадь вертикальных нагретых поверхностей, м2  "_cp, in.Av);
    ValueLine("Площадь горизонтальных нагретых поверхностей, м2"_cp, in.Ah);
    EditFields({{7, 50, &in.h}, {8, 50, &in.b}, {9, 50, &in.ta}});
    // The surface temperature is checked against the room temperature edited just before it; the
    // two areas have no check of their own here.
    EditFields({{10, 50, &in.ts, [&in](float t) { return t > in.ta; }}, {11, 50, &in.Av}, {12, 50, &in.Ah}});
    if (in.ts < in.ta) {
      // The message goes onto the input page, which is not cleared, so the temperatures that
      // caused it stay in view. Both branches then meet at the prompt below.
      ColouredLine(12, "Нет перепада температур!"_cp);
    } else {
      const CupboardResult r = FumeCupboard(in);
      platform::Color(7);
      platform::Cls();
      platform::Locate(5, 1);
      platform::PrintLn("     ВЫТЯЖНОЙ ШКАФ ПРИ НАЛИЧИИ ТЕПЛОВЫДЕЛЕНИЙ"_cp);
      platform::PrintLn();
      ValueLine("Высота рабочего проема, м                       "_cp, in.h);
      ValueLine("Ширина рабочего проема, м                       "_cp, in.b);
      ValueLine("Температура нагретых поверхностей, оС           "_cp, in.ts);
      ValueLine("Температура воздуха в помещении, оС             "_cp, in.ta);
      ValueLine("Площадь вертикальных нагретых поверхностей, м2  "_cp, in.Av);
      ValueLine("Площадь горизонтальных нагретых поверхностей, м2"_cp, in.Ah);
      platform::PrintLn();
      // The heat is divided by 1000 for display only: a result of 2500 W is shown as 2.50 kW.
      UsingLine("Количество конвективной теплоты, ####.## кВт"_cp, {r.Q / 1000.0});
      UsingLine("Расход воздуха,                  ####### м3/час"_cp, {r.L});
    }
    platform::PrintLn();
    if (!ContinueOrLeave("Для продолжения - <Enter>, выход - <Esc> "_cp)) return;
  }
}

}  // namespace mirl25
