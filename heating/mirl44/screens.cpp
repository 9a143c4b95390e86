// The eleven screens of the editor: what each shows and which cells Enter
// edits, at the rows and columns of the screen.
#include <cmath>

#include "heating/mirl44/mirl44.h"
#include "menu/frame/input.h"
#include "platform/arith.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/keys.h"

namespace mirl44 {

namespace {

// The rows of the three tables of enclosures: the header and its ruling.
const char* const kRuling7 = "──────────────────────────────────┼────────┼────────┼────────┤";
// One character for each column of screen 9's pictures, so that the crossings stand under the
// bars; kRuling7 does the same for screens 7 and 8.
const char* const kRuling9 = "──────────────────────────────┼───────┼───────┼───────┤";

}  // namespace

// Builds the description of one screen: the switch picks the case and the lambdas append its lines
// and fields. The spec holds pointers to table cells, derived values and other members, not
// copies, so each drawing shows what they hold at that moment. For the same reason the spec must
// not outlive this object. A key that is not listed gives a spec without lines or fields.
ScreenSpec Mirl44::ScreenFor(char key) {
  ScreenSpec s;
  // The pointer leads straight into the table, so an accepted edit needs no copying back.
  auto cell = [this](int r, int c) { return &table(r, c); };
  // The empty value list makes DrawScreen print the text as it stands. Converting to CP866 makes
  // one letter one byte, so byte positions match screen columns.
  auto text = [&s](int row, int col, const char* utf8) {
    s.lines.push_back({row, col, platform::ToCp866(utf8), {}});
  };
  // The pointers must follow the number fields of the picture from left to right. The line starts
  // at column 1, so character i of the picture, counted from 0, stands in column i + 1.
  auto line = [&s](int row, const char* utf8, std::vector<const float*> values) {
    s.lines.push_back({row, 1, platform::ToCp866(utf8), std::move(values)});
  };
  // row and col are a place on the screen, r and c a cell of the table. The order of these calls
  // is the order in which Enter walks through the fields, and the tests type their answers in that
  // order.
  auto field = [&](int row, int col, int r, int c, FieldRule rule = Positive) {
    s.fields.push_back({row, col, cell(r, c), std::move(rule)});
  };
  auto hint = [&s](int row, const char* utf8) {
    s.hintRow = row;
    s.hint = platform::ToCp866(utf8);
  };
  // Screens 2 and 4: the transport delay of the network section in row r.
  auto delay = [this](int r) {
    // this and r are captured by value because the function is kept in the spec and runs after
    // delay has returned.
    return [this, r] {
      float& velocity = table(r, 2);
      // Keeps the division below from meeting a zero speed. velocity is a reference, so the 0.1
      // m/s goes into the table and shows on the screen as well.
      if (velocity <= 0) velocity = 0.1f;
      // Worked in single precision step by step, so that 180 m at 0.3 m/s
      // is 10 minutes (in double, 0.3f·60 lies just above 18 and gives 9).
      const float perMinute = platform::Store(double(velocity) * 60);
      // Whole minutes, rounded down: 100 m at 0.7 m/s is 100 / 42 = 2.38 and gives 2. The total
      // goes into column 3 of the row, which has no field of its own.
      table(r, 3) = std::floor(platform::Store(platform::Div(table(r, 1), perMinute)));
      // Splits the total for display: 100 minutes gives floor(1.67) = 1 hour, then 100 - 60 = 40
      // minutes.
      delayHours_ = std::floor(table(r, 3) / 60.0f);
      delayMinutes_ = platform::Store(double(table(r, 3)) - 60.0 * delayHours_);
    };
  };

  switch (key) {
    // The boiler's values are spread over rows 16, 17 and 18 of the table, so the order on the
    // screen is not the order of the cells. Each field has to name the same cell as the line on
    // its row, or the user would overwrite a value other than the one shown.
    case 'K':
      text(1, 15, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ КОТЛА");
      line(3, "Коэффициент полезного действия котла,                   ##.# %", {cell(17, 1)});
      line(4, "Теплотворная способность топлива,                     ###### кДж/кг", {cell(16, 2)});
      line(5, "Минимальный расход топлива,                          #####.# кг/час", {cell(16, 3)});
      line(6, "Максимальный расход топлива,                         #####.# кг/час", {cell(16, 4)});
      line(7, "Текущий расход топлива,                              #####.# кг/час", {cell(18, 3)});
      line(8, "Расход теплоносителя,                                   #### кг/час", {cell(16, 5)});
      line(9, "Начальная температура теплоносителя в котле,            ###.# C", {cell(17, 5)});
      line(10, "Постоянная времени котла,                                #### мин", {cell(16, 1)});
      field(3, 57, 17, 1);
      field(4, 56, 16, 2);
      field(5, 57, 16, 3);
      field(6, 56, 16, 4);
      field(7, 56, 18, 3);
      field(8, 57, 16, 5);
      field(9, 57, 17, 5);
      field(10, 60, 16, 1);
      hint(24, "Для выхода - <Esc>, для коректирования - <Enter>, режимы управления -<R>.");
      // Lets RunScreen take R. Regulation needs a case for the same key, otherwise R would merely
      // redraw the screen.
      s.hasRegulation = true;
      break;
    case '1':
      text(1, 10, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ ИСТОЧНИКА ТЕПЛОТЫ");
      line(3, "Количество котлов                                         ## шт.", {cell(18, 1)});
      text(4, 1, "Расчетная температура теплоносителя в cистеме теплоснабжения:");
      line(5, " подающий трубопровод,                                  ###.# С", {cell(15, 2)});
      line(6, " обратный трубопровод,                                  ###.# С", {cell(15, 3)});
      // 2.5 or 12 boilers are asked again, while 0 is ignored and the old count stays.
      field(3, 60, 18, 1, WholeFromTo(1, kMaxBoilers));
      field(5, 57, 15, 2);
      field(6, 58, 15, 3);
      hint(24, "Для выхода нажмите <Esc>, для коректирования - <Enter>, режимы управления -<R>.");
      s.hasRegulation = true;
      break;
    case '2':
      text(2, 5, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ УЧАСТКА ТЕПЛОТРАССЫ ОТ ИСТОЧНИКА ТЕПЛОТЫ");
      text(3, 1, "                     ДО ЦЕНТРАЛЬНОГО ТЕПЛОВОГО ПУНКТА");
      line(5, "Средняя протяжённость теплотрассы до ЦТП, ##### м", {cell(19, 1)});
      line(6, "Средняя скорость движения теплоносителя,   ##.# м/с", {cell(19, 2)});
      // These two are members that beforeDraw fills just before they are printed; the table itself
      // holds the total in minutes. They have no field, so Enter goes from row 6 to row 8.
      line(7, "Расчетная величина транспортного запаздывания    ## час ## мин", {&delayHours_, &delayMinutes_});
      line(8, "Удельные потери тепла для подающего трубопровода ##.# Вт/м С", {cell(19, 4)});
      line(9, "Удельные потери тепла для обратного трубопровода ##.# Вт/м С", {cell(19, 5)});
      line(10, "Начальная температура в подающем трубопроводе,  ###.# С", {cell(20, 1)});
      line(11, "Начальная температура в обратном трубопроводе,  ###.# С", {cell(20, 2)});
      field(5, 43, 19, 1);
      field(6, 45, 19, 2);
      field(8, 51, 19, 4);
      field(9, 51, 19, 5);
      field(10, 49, 20, 1);
      field(11, 50, 20, 2);
      hint(15, "Для выхода нажмите <Esc>, для коректирования - <Enter>.");
      // Runs on each drawing, so a new length or speed shows its delay as soon as the fields are
      // done, and the first drawing has one too.
      s.beforeDraw = delay(19);
      break;
    case '3':
      text(2, 5, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ ЦЕНТРАЛЬНОГО ТЕПЛОВОГО ПУНКТА");
      // This share of the flow is kept in row 15, beside the design temperatures of screen 1, and
      // not with the heat exchange areas in row 21.
      line(4, "Pасход теплоносителя относительно котельной,   ###.## %", {cell(15, 4)});
      line(5, "Площадь поверхности теплообмена 1-й ступени,   ###.# м2", {cell(21, 1)});
      line(6, "Площадь поверхности теплообмена 2-й ступени,   ###.# м2", {cell(21, 2)});
      field(4, 48, 15, 4);
      field(5, 48, 21, 1);
      field(6, 48, 21, 2);
      hint(15, "Для выхода нажмите <Esc>, для коректирования - <Enter>, регулирование -<R>.");
      s.hintColour = 7;
      s.hasRegulation = true;
      break;
    case '4':
      text(2, 5, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ УЧАСТКА ТЕПЛОТРАССЫ ОТ ЦЕНТРАЛЬНОГО ТЕПЛОВОГО");
      text(3, 1, "                     ПУНКТА ДО УЗЛА ВВОДА В ЗДАНИИ");
      line(5, "Средняя протяжённость теплотрассы,       ##### м", {cell(22, 1)});
      line(6, "Средняя скорость движения теплоносителя,  ##.# м/с", {cell(22, 2)});
      line(7, "Расчетная величина транспортного запаздывания    ## час ## мин", {&delayHours_, &delayMinutes_});
      line(8, "Удельные потери тепла для подающего трубопровода ##.# Вт/м С", {cell(22, 4)});
      line(9, "Удельные потери тепла для обратного трубопровода ##.# Вт/м С", {cell(22, 5)});
      line(10, "Начальная температура в подающем трубопроводе,  ###.# С", {cell(23, 1)});
      line(11, "Начальная температура в обратном трубопроводе,  ###.# С", {cell(23, 2)});
      field(5, 42, 22, 1);
      field(6, 44, 22, 2);
      field(8, 51, 22, 4);
      field(9, 51, 22, 5);
      field(10, 49, 23, 1);
      field(11, 50, 23, 2);
      hint(15, "Для выхода - <Esc>, для коректирования - <Enter>.");
      // Rows 22 and 23 are laid out like rows 19 and 20 of screen 2. Both screens share the two
      // delay members, which works because one screen is open at a time and each drawing fills
      // them again.
      s.beforeDraw = delay(22);
      break;
    case '5':
      text(2, 5, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ УЗЛА ВВОДА В ЗДАНИИ");
      line(4, "Pасход теплоносителя относительно ЦТП,   ###.## %", {cell(15, 5)});
      line(5, "Коэффициент подмешивания элеватора (0-2,5)  #.# ", {cell(7, 3)});
      field(4, 42, 15, 5);
      field(5, 45, 7, 3);
      hint(15, "Для выхода нажмите <Esc>, для коректирования - <Enter>, регулирование - <R>.");
      s.hasRegulation = true;
      break;
    case '6':
      text(2, 10, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ СИСТЕМЫ ОТОПЛЕНИЯ");
      text(4, 1, "Внутренняя поверхность трубопроводов и отопительных приборов:");
      // Shown without a field: Recompute works this coefficient out and writes it into the table,
      // so a typed value would not last.
      line(5, "  средний коэффициент теплообмена,  ###.## Вт/м2 С", {cell(10, 2)});
      line(6, "  общая площадь,                   #####.# м2", {cell(10, 4)});
      text(7, 1, "Наружная поверхность трубопроводов и отопительных приборов:");
      // Both parts of the outer coefficient come from derived and cannot be typed; the areas and
      // temperatures below are table cells with fields.
      line(8, "  лучистая   составляющая  коэффициента  теплообмена,  ###.## Вт/м2 С", {&derived.heaterRadiation});
      line(9, "  конвективная составляющая коэффициентa теплообмена,  ###.## Вт/м2 С", {&derived.heaterConvection});
      line(10, "  общая площадь,                   #####.# м2", {cell(10, 5)});
      line(11, "  площадь лучистого теплообмена    #####.# м2", {cell(12, 1)});
      line(12, "Вес  металлических  частей   системы   отопления,  ###### кг", {cell(11, 3)});
      line(13, "Tеплоёмкость металлических частей системы отопления ##### Дж/кг С", {cell(11, 4)});
      line(14, "Вес теплоносителя в системе отопления               #####.# кг", {cell(11, 1)});
      line(15, "Tеплоёмкость  теплоносителя                          #### Дж/кг С", {cell(11, 2)});
      line(17, "Расчетная температура теплоносителя в подающем тр-де,  ###.# С", {cell(13, 1)});
      line(18, "То же в обратном трубопроводе системы отопления,        ##.# С", {cell(13, 2)});
      line(19, "Начальная температура теплоносителя в подающем тр-де,  ###.# С", {cell(18, 4)});
      line(20, "То же в обратном трубопроводе системы отопления,        ##.# С", {cell(18, 5)});
      line(21, "Начальная средняя темп-ра тепл-ля в системе отопления, ###.## C", {cell(12, 2)});
      line(22, "Начальная температура её металлических элементов,      ###.## C", {cell(12, 3)});
      field(6, 38, 10, 4);
      field(10, 38, 10, 5);
      field(11, 38, 12, 1);
      field(12, 52, 11, 3);
      field(13, 54, 11, 4);
      field(14, 54, 11, 1);
      field(15, 54, 11, 2);
      field(17, 55, 13, 1);
      field(18, 56, 13, 2);
      field(19, 56, 18, 4);
      field(20, 57, 18, 5);
      field(21, 57, 12, 2);
      field(22, 57, 12, 3);
      hint(23, "Для выхода - <Esc>, для коректирования - <Enter>, регулирование - <R>.");
      s.hasRegulation = true;
      break;
    // Each screen row is a property and each column an enclosure. The loop index p is at once the
    // offset from screen row 7 and the table row for enclosures 1 and 2.
    case '7': {
      text(2, 10, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ ЗДАНИЯ");
      text(3, 20, "Теплоемкие наружные ограждения");
      text(5, 1, "  Номер ограждающей конструкции   │ 1 н.с. │ 2  ч.п.│ 3  н.п.│");
      text(6, 1, kRuling7);
      // External enclosures 1 and 2 in columns 1 and 2 of rows 0 to 4,
      // external enclosure 3 property by property in row 14.
      const char* const rows[5] = {
          "Теплопроводность, Вт/м С          │ ##.### │ ##.### │ ##.### │",
          "Толщины конструкций, м            │  #.### │  #.### │  #.### │",
          "Теплоёмкости конструкций, Дж/кг С │  ####  │  ####  │  ####  │",
          "Плотность конструкций, кг/м3      │ #####  │ #####  │ #####  │",
          "Площадь конструкций, м2           │ ###### │ ###### │ ###### │",
      };
      // Screen columns of the fields by property and enclosure. They need not meet the first '#':
      // the area picture of enclosure 1 covers columns 37 to 42 and column 38 lies inside it, so
      // ShownValueCells finds that number at distance 0.
      const int cols[5][3] = {{38, 47, 56}, {38, 47, 56}, {39, 48, 57}, {38, 47, 57}, {38, 47, 57}};
      for (int p = 0; p < 5; ++p) {
        // p + 1 turns the property into a column of row 14: for p = 4, the area, the cells are
        // (4,1), (4,2) and (14,5).
        line(7 + p, rows[p], {cell(p, 1), cell(p, 2), cell(14, p + 1)});
        // Enter goes across the three enclosures before it goes down to the next property, fifteen
        // fields in all, and then to the outer coefficients.
        field(7 + p, cols[p][0], p, 1);
        field(7 + p, cols[p][1], p, 2);
        field(7 + p, cols[p][2], 14, p + 1);
      }
      text(12, 1, "Коэф. теплообмена возле наружной  │        │        │        │");
      // The outer coefficients share no row or column of the table, so the three cells are named
      // one by one; the fields below must name them in the same order.
      line(13, "поверхности внешних ограждений    │  ##.#  │  ##.#  │  ##.#  │", {cell(8, 1), cell(11, 5), cell(15, 1)});
      field(13, 38, 8, 1);
      field(13, 47, 11, 5);
      field(13, 57, 15, 1);
      text(14, 1, "Коэф. теплообмена возле внутренней│        │        │        │");
      text(15, 1, "поверхности внешних ограждений:   │        │        │        │");
      // The inner coefficients are derived, so these two rows are shown without fields.
      line(16, "конвективная составляющая, Вт/м2 С│  ##.## │  ##.## │  ##.## │",
           {&derived.convective.external1, &derived.convective.external2, &derived.convective.external3});
      line(17, "лучистая составляющая, Вт/м2 С    │  ##.## │  ##.## │  ##.## │",
           {&derived.radiation.external1, &derived.radiation.external2, &derived.radiation.external3});
      hint(20, "Для выхода нажмите <Esc>, для коректирования - <Enter>.");
      break;
    }
    case '8': {
      text(2, 10, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ ЗДАНИЯ");
      text(3, 20, "Теплоемкие внутренние ограждения");
      text(5, 1, "  Номер ограждающей конструкции   │   1    │   2    │   3    │");
      text(6, 1, kRuling7);
      // Internal enclosures 1, 2 and 3 are columns 4, 5 and 3 of rows 0 to 4.
      const char* const rows[5] = {
          "Теплопроводности, Вт/м С          │ ##.### │ ##.### │ ##.### │",
          "Толщины конструкций, м            │  #.### │  #.### │  #.### │",
          "Теплоёмкости конструкций, Дж/кг С │  ####  │  ####  │  ####  │",
          "Плотность конструкций, кг/м3      │ #####  │ #####  │ #####  │",
          "Площадь конструкций, м2           │ ###### │ ###### │ ###### │",
      };
      for (int p = 0; p < 5; ++p) {
        // The third screen column shows table column 3, so the order is 4, 5, 3 and the fields
        // below keep to it. For p = 4 the areas are (4,4), (4,5) and (4,3).
        line(7 + p, rows[p], {cell(p, 4), cell(p, 5), cell(p, 3)});
        // The four digits of the capacity stand in the middle of their column, so the first two
        // fields are placed one column further right than in the other rows.
        const bool capacity = p == 2;
        field(7 + p, capacity ? 39 : 38, p, 4);
        field(7 + p, capacity ? 48 : 47, p, 5);
        field(7 + p, 56, p, 3);
      }
      text(12, 1, "Коэф. теплообмена возле наружной  │        │        │        │");
      text(13, 1, "поверхности внутренних ограждений:│        │        │        │");
      line(14, "конвективная составляющая, Вт/м2 С│  ##.## │  ##.## │  ##.## │",
           {&derived.convective.internal1, &derived.convective.internal2, &derived.convective.internal3});
      line(15, "лучистая составляющая, Вт/м2 С    │  ##.## │  ##.## │  ##.## │",
           {&derived.radiation.internal1, &derived.radiation.internal2, &derived.radiation.internal3});
      hint(20, "Для выхода - <Esc>, для коректирования - <Enter>.");
      break;
    }
    case '9': {
      text(1, 10, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ");
      text(2, 10, "Малотеплоёмкие наружные ограждения (окна, двери, ворота, ...)");
      text(4, 1, "Номер ограждающей конструкции │   1   │   2   │   3   │");
      text(5, 1, kRuling9);
      line(6, "Площади конструкций           │ ##### │ ##### │ ##### │", {cell(7, 4), cell(7, 5), &lowArea3});
      line(7, "Коэффициенты теплопередачи    │ ##.## │ ##.## │ ##.## │", {cell(8, 4), cell(8, 5), cell(10, 1)});
      field(6, 33, 7, 4);
      field(6, 41, 7, 5);
      // Pushed directly because field() takes a cell of the table, and the third area is a member
      // without one.
      s.fields.push_back({6, 50, &lowArea3, Positive});
      // The limit comes from table(8, 3) when the screen is built. No field of this screen changes
      // that cell, so the limit holds while the screen is open. With 8 in it, 2.38 is taken and 8
      // itself is asked again.
      const FieldRule window = BelowInnerCoefficient(table(8, 3));
      field(7, 34, 8, 4, window);
      field(7, 42, 8, 5, window);
      field(7, 50, 10, 1, window);
      hint(20, "Для выхода - <Esc>, для коректирования - <Enter>.");
      break;
    }
    case '0':
      text(2, 20, "ПРОЧИЕ ХАРАКТЕРИСТИКИ ЗДАНИЯ");
      line(4, "Площадь отапливаемых помещений,             ####### м2", {cell(9, 2)});
      line(5, "Строительный объем отапливаемых помещений, ######## м3", {cell(9, 4)});
      line(6, "Средневзвешенная  плотность внутренней среды помещений, ###.## кг/м3", {cell(9, 5)});
      line(7, "Средневзвешенная теплоёмкость внутренней среды помещений, #### Дж/кг C", {cell(9, 3)});
      // Derived and without a field; afterEdit below brings it up to date.
      line(8, "Вес внутренней среды помещений,            ######## кг", {&derived.internalMass});
      text(10, 20, "НАЧАЛЬНЫЕ ТЕМПЕРАТУРНЫЕ УСЛОВИЯ");
      line(11, "Начальная температура воздуха здания (помещения),             ###.## C", {cell(12, 5)});
      line(12, "Среднерадиационная температура ограждений здания (помещения), ###.## C", {cell(12, 4)});
      line(13, "Расчетная температура воздуха здания (помещения),             ###.## C", {cell(13, 3)});
      line(14, "Продолжительность расчетного периода,                           #### час", {cell(13, 5)});
      line(15, "Длина временного интервала (шага),                              #### сек", {cell(13, 4)});
      line(16, "Число корней характеристических уравнений,                       ### шт", {cell(7, 2)});
      field(4, 48, 9, 2);
      field(5, 47, 9, 4);
      field(6, 59, 9, 5);
      field(7, 59, 9, 3);
      field(11, 64, 12, 5);
      field(12, 64, 12, 4);
      field(13, 64, 13, 3);
      field(14, 66, 13, 5);
      // The step has to divide 3600 and be at most 600: 120 and 600 are taken, 7 and 720 asked
      // again.
      field(15, 65, 13, 4, TimeStep);
      // Whole numbers from kMinNodes to kMaxNodes: 2 is taken, 1 and 2.5 are asked again.
      field(16, 67, 7, 2, WholeFromTo(kMinNodes, kMaxNodes));
      hint(23, "Для выхода - <Esc>, для коректирования - <Enter>.");
      s.editColour = 10;
      // The mass follows from values edited on this screen; without this the next drawing would
      // still show the old one. Typing a volume of 2000 m3 into the built-in building gives 2400
      // kg.
      s.afterEdit = [this] { derived.internalMass = InternalMass(table); };
      break;
  }
  return s;
}

// Runs one screen until Esc. Building the spec once is enough, because it points to the live
// values and just the drawing has to be repeated.
void Mirl44::RunScreen(char key) {
  const ScreenSpec screen = ScreenFor(key);
  // The choices of screens 1 and 5 last only while the screen is open.
  boilerHouseChoice_ = table(18, 2);
  // Both choices are loaded whichever screen opens. Regulation then changes the members, so the
  // cells (18,2) and (24,1) keep their values after Esc.
  inletChoice_ = table(24, 1);
  // The outer loop draws and the inner one waits for a key. Leaving the inner loop asks for a new
  // drawing, because fields were edited or the list of regulation choices has covered the screen.
  // Other keys stay in the inner loop and cause no redraw.
  for (;;) {
    DrawScreen(screen);
    for (;;) {
      const std::string k = platform::WaitKey();
      // Leaves both loops. Accepted values are already in the table, so nothing has to be stored
      // here.
      if (k == platform::keys::KeyEsc) return;
      if (k == platform::keys::KeyEnter) {
        // Walks through all fields of the screen in turn. The redraw that follows runs beforeDraw,
        // which screens 2 and 4 need for their delay.
        EditFields(screen);
        break;
      }
      // Small r is taken as well. On a screen without regulation the key is passed over and the
      // wait goes on.
      if (screen.hasRegulation && frame::IsLetter(k, 'R')) {
        Regulation(key);
        break;
      }
    }
  }
}

}  // namespace mirl44
