/*
 * Prints two fixed tables line by line from wherever the cursor stands. Nothing is computed and no
 * state is kept: the variant selects only the ruling, while the figures are the same for each
 * program. Every variant prints the same number of lines, 13 for the K table and 15 for the air
 * table, so whatever a caller prints next lands on the same row.
 */
#include "ventilation/mirl22/shared/reference_screens.h"

#include "platform/console.h"
#include "platform/cp866.h"

namespace mirl22 {

void KReferenceScreen(ReferenceVariant variant) {
  using platform::PrintLn;
  PrintLn();
  // Mirl221 takes the else branch together with Mirl22. Both titles have the same width, so the
  // column rules below line up with either.
  if (variant == ReferenceVariant::Mirl220)
    PrintLn("Расчетные условия                      │         Значения К при        │"_cp);
  else
    PrintLn("Расчетные условия                      │_________Значения_К_при________│"_cp);
  PrintLn("                                       │легкой работе│ работе средней  │"_cp);
  PrintLn("                                       │             │тяжести и тяжелой│"_cp);
  PrintLn("───────────────────────────────────────┼─────────────┼─────────────────┤"_cp);
  PrintLn("Рабочие места в зоне прямого действия  │     1.4     │      1.8        │"_cp);
  PrintLn("основного участка струи                │             │                 │"_cp);
  PrintLn("Рабочие места вне зоны прямого действия│     1.6     │      2.0        │"_cp);
  PrintLn("струи, но основной участок струи входит│             │                 │"_cp);
  PrintLn("в пределы рабочей зоны                 │             │                 │"_cp);
  PrintLn("Люди находятся в зоне обратного потока │     1.3     │      1.8        │"_cp);
  PrintLn("воздуха                                │             │                 │"_cp);
  PrintLn();
}

void WorkZoneAirReferenceScreen(ReferenceVariant variant) {
  using platform::PrintLn;
  // The grouping differs from the K table: here Mirl221 goes with Mirl220, and Mirl22 stands
  // alone.
  const bool own = variant == ReferenceVariant::Mirl22;
  PrintLn();
  PrintLn("              Параметры воздуха для производственных помещений"_cp);
  // The empty line takes the place of the top border, so the column header is the fourth line in
  // both forms.
  if (own)
    PrintLn("───────────┬───────────────┬─────────────────────┬─────────────────────┐"_cp);
  else
    PrintLn();
  PrintLn("Период года│Категория работ│ Допустимые параметы │Оптимальные параметры│"_cp);
  PrintLn("           │               │   t, C   │  v, м/с  │   t, C   │  v, м/с  │"_cp);
  // The two rules differ in one character before the last corner, and the screen test compares
  // each literally.
  if (own)
    PrintLn("───────────┼───────────────┼──────────┼──────────┼──────────┼─────────-┤"_cp);
  else
    PrintLn("───────────┼───────────────┼──────────┼──────────┼──────────┼──────────┤"_cp);
  PrintLn("Холодный и │ Легкая        │   19-25  │    0.2   │   20-23  │    0.2   │"_cp);
  PrintLn("переходный │ Средняя -IIa  │   17-23  │    0.3   │   18-20  │    0.2   │"_cp);
  PrintLn("           │ Средняя -IIб  │   15-21  │    0.4   │   17-19  │    0.3   │"_cp);
  PrintLn("           │ Тяжелая       │   13-19  │    0.5   │   16-18  │    0.3   │"_cp);
  PrintLn("Теплый     │ Легкая        │tн+3 но<28│  0.2-0.5 │   22-25  │    0.2   │"_cp);
  PrintLn("           │ Средняя -IIa  │tн+3 но<28│  0.2-0.5 │   21-23  │    0.3   │"_cp);
  PrintLn("           │ Средняя -IIб  │tн+3 но<28│  0.3-0.7 │   20-22  │    0.4   │"_cp);
  PrintLn("           │ Тяжелая       │tн+3 но<26│  0.3-0.7 │   18-21  │    0.5   │"_cp);
  PrintLn();
}

}  // namespace mirl22
