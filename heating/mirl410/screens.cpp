/*
 * Draws the nine operating screens from the run state. RunScreen picks the routine; a control
 * screen first lets its controls act on the key and only then reads the state, so the values drawn
 * already include the effect of that key. Title sets the cursor and each printed line moves it one
 * row down, so the order of the calls is the layout. Colour 11 marks the selected control, 10 the
 * key hints and 7 the rest, and each routine leaves colour 7 behind for the next output.
 */
#include "heating/mirl410/screens.h"

#include "heating/mirl410/model.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"

namespace mirl410 {

namespace {

using platform::Color;
using platform::FreeFormat;
using platform::PrintLn;
using platform::Using;

// Only the title is placed by row and column. The lines after it follow from the cursor, so adding
// or removing one shifts everything below it up to the next Locate.
void Title(const std::string& title) {
  platform::Locate(5, 10);
  PrintLn(title);
}

// The picture strings are static, so the conversion to CP866 runs once and not on every pass. The
// number of # signs fixes the width of the hours and minutes, which keeps a redraw over the old
// line aligned.
void Time(const ScreenTime& time, bool shortWords = false) {
  static const std::string full = "Время #### часов ## минут"_cp;
  static const std::string brief = "Время #### час. ## мин."_cp;
  PrintLn(Using(shortWords ? brief : full, {time.hours, time.minutes}));
}

// A label followed by a value in free format.
void Value(const std::string& label, float value) { PrintLn(label + FreeFormat(value)); }
// A line through its picture string.
void Picture(const std::string& picture, std::initializer_list<double> values) { PrintLn(Using(picture, values)); }

// The row is given outright, so the hint stays put however many lines the screen has above it.
void Hint(int row, const std::string& text) {
  platform::Locate(row, 1);
  Color(10);
  PrintLn(text);
  Color(7);
}

// The network screens share this picture for different points of the network. The line itself does
// not say which point is meant; the caller shows that by a heading or by the order of its lines.
const std::string& SupplyLine() {
  static const std::string s = "Температура теплоносителя в подающем тр. тепловой сети, ###.# C"_cp;
  return s;
}
const std::string& ReturnLine() {
  static const std::string s = "Температура теплоносителя в обратном тр. тепловой сети, ###.# C"_cp;
  return s;
}

// The lines end at row 19 and the hints start at row 21. Row 20 between them belongs to the remark
// panel, which is drawn after the screen, so a further line here would collide with it.
void BoilerScreen(RunState& s, Controls& c, const std::string& key, const ScreenTime& time) {
  BoilerControls(s, c, key);
  // The boiler is looked up after the controls have run, because they get the controls struct to
  // change and may pick another boiler. Boilers count from 1 and the vector from 0; c.boiler must
  // lie between 1 and the number of boilers.
  const Boiler& b = s.supply.boilers[static_cast<size_t>(c.boiler - 1)];
  // Selection "0" means that the boiler's valve is being operated, and any other selection means
  // the fuel. The two colour choices below are opposites, so exactly one of the two lines is
  // highlighted.
  const bool valve = c.selection == "0";
  Title("РЕЖИМ РАБOТЫ КОТЛА"_cp);
  PrintLn();
  Time(time);
  Color(11);
  Value("Котел N"_cp, static_cast<float>(c.boiler));
  Color(7);
  Value("Теплотворная способность топлива, кДж/кг"_cp, s.table(16, 2));
  Value("Максимальный расход топлива, кг/час     "_cp, b.maxFuel);
  Value("Минимальный расход  топлива, кг/час     "_cp, b.minFuel);
  Color(valve ? 7 : 11);
  Picture("Текущее значение расхода топлива,     ##### кг/час"_cp, {b.fuel});
  Color(7);
  Picture("КПД котла, ## %"_cp, {b.efficiency});
  // The state holds watts and the line shows kilowatts: 581000 W appears as 581.0.
  Picture("Полезная мощность котла, ###.# кВт"_cp, {b.output / 1000.0});
  Picture("Температура теплоносителя на входе  в  котёл, ###.# С"_cp, {b.inlet});
  Picture("Температура теплоносителя на выходе из котла, ###.# С"_cp, {b.outlet});
  Color(valve ? 11 : 7);
  Value("Степень открытия задвижки на котле, %          "_cp, b.valve);
  Color(7);
  Value("Расход теплоносителя в котле, кг/час           "_cp, b.flow);
  Value("Потери давления на котле, м.в.ст.              "_cp, b.pressureLoss);
  // Three hint lines are needed here, so they are printed directly instead of through Hint, which
  // prints one.
  platform::Locate(21, 1);
  Color(10);
  PrintLn("<1...9> - выбор котла; <стрелки, PgUp, PgDn> - управление расходом топлива"_cp);
  PrintLn("<Ins> - запустить котел; <Del> - выключить котел; <0> - задвижка на котле"_cp);
  PrintLn("<Esc> - Досрочное завершение pаботы <Tab> - останов/продолжение вычислений"_cp);
  Color(7);
}

void BoilerHouseScreen(RunState& s, const Controls& c, const std::string& key, const ScreenTime& time) {
  BoilerHouseControls(s, c, key);
  const SupplyState& p = s.supply;
  Title("РЕЖИМ РАБОТЫ КОТЕЛЬНОЙ"_cp);
  PrintLn();
  Time(time);
  Picture("Количество работающих котлов, ## шт"_cp, {static_cast<double>(p.boilers.size())});
  Value("Общий расход теплоносителя через котлы, кг/час           "_cp, p.boilerFlow);
  Value("Расход теплоносителя через байпасную линию, кг/час       "_cp, p.bypassFlow);
  Value("Расход теплоносителя через рециркуляционную линию, кг/час"_cp, p.recirculationFlow);
  // The network flow is worked out from the three flows shown above it, in double and rounded
  // once: boilers 100000, bypass 20000 and recirculation 5000 give 115000 kg/h.
  Value("Расход теплоносителя в тепловой сети, кг/час             "_cp,
        static_cast<float>(double(p.bypassFlow) - p.recirculationFlow + p.boilerFlow));
  Picture(ReturnLine(), {p.boilerHouseReturn});
  // The inlet of the first boiler stands for the water before all of them, so the list must hold
  // at least one boiler.
  Picture("Температура теплоносителя перед котлами,                ###.# C"_cp, {p.boilers.front().inlet});
  Picture(SupplyLine(), {p.supply});
  // Draws one valve line, highlighted when its digit is the current selection. The digit passed
  // here must match the number in brackets in the label, as that is what the operator types.
  auto valve = [&](const char* digit, const std::string& label, float value) {
    Color(c.selection == digit ? 11 : 7);
    Value(label, value);
    Color(7);
  };
  valve("1", "Cтепень открытия байпасной линии (1), %"_cp, p.bypassValve);
  valve("2", "Степень открытия рециркуляционной линии (2), %"_cp, p.recirculationValve);
  valve("3", "Степень открытия задвижки на сетевых насосах (3), %"_cp, p.pumpValve);
  Hint(22, "<1...3> - выбор арматуры; <стрелки, PgUp, PgDn> - управление арматурой"_cp);
}

// Shows both ends of the same pair of pipes. The supply leaves the boiler house as p.supply and
// arrives as p.substationSupply; the return leaves as p.substationReturn and arrives as
// p.boilerHouseReturn.
void MainNetworkScreen(const RunState& s, const ScreenTime& time) {
  const SupplyState& p = s.supply;
  Title("РЕЖИМ РАБОТЫ МАГИСТРАЛЬНОЙ ТЕПЛОВОЙ СЕТИ"_cp);
  PrintLn();
  Time(time);
  Value("Расход теплоносителя в тепловой сети, кг/час"_cp, p.boilerFlow);
  Value("Транспортное запаздывание, мин"_cp, s.table(19, 3));
  PrintLn("Параметры теплоносителя возле источника теплоты:"_cp);
  Picture(SupplyLine(), {p.supply});
  Picture(ReturnLine(), {p.boilerHouseReturn});
  PrintLn("Параметры теплоносителя возле ЦТП:"_cp);
  Picture(SupplyLine(), {p.substationSupply});
  Picture(ReturnLine(), {p.substationReturn});
  Hint(22, "<--- Котельна; ЦТП --->"_cp);
}

void SubstationScreen(const RunState& s, const ScreenTime& time) {
  const SupplyState& p = s.supply;
  Title("РЕЖИМ РАБОТЫ ЦЕНТРАЛЬНОГО ТЕПЛОВОГО ПУНКТА (БОЙЛЕРНОЙ)"_cp);
  PrintLn();
  Time(time, true);
  Value("Расход теплоносителя из магистральной тепловой сети, кг/час"_cp, p.substationFlow);
  Value("Расход теплоносителя в квартальной тепловой сети, кг/час   "_cp, p.quarterFlow);
  Value("Расход горячей воды, кг/час                  "_cp, s.now.hotWater);
  Picture("Температура гарячей воды,                    ###.# C"_cp, {p.hotWaterTemperature});
  // The same two labels appear twice: this first pair is the main network side of the substation,
  // the second pair the quarter network side.
  Picture(SupplyLine(), {p.substationSupply});
  Picture(ReturnLine(), {p.substationReturn});
  Picture(SupplyLine(), {p.quarterSupplyOut});
  Picture(ReturnLine(), {p.quarterReturnIn});
  Hint(22, "<--- Магистральная теплосеть ; Квартальная теплосеть --->"_cp);
}

void QuarterNetworkScreen(const RunState& s, const ScreenTime& time) {
  const SupplyState& p = s.supply;
  Title("РЕЖИМ РАБОТЫ КВАРТАЛЬНОЙ ТЕПЛОВОЙ СЕТИ"_cp);
  PrintLn();
  Time(time);
  Value("Расход теплоносителя в тепловой сети, кг/час"_cp, p.quarterFlow);
  Value("Транспортное запаздывание, мин"_cp, s.table(22, 3));
  PrintLn("Параметры теплоносителя возле ЦТП:"_cp);
  Picture(SupplyLine(), {p.quarterSupplyOut});
  Picture(ReturnLine(), {p.quarterReturnIn});
  PrintLn("Параметры теплоносителя возле IТП:"_cp);
  Picture(SupplyLine(), {p.buildingSupply});
  // The return at the building end comes from the building state, since the building hands it to
  // the network; the other temperatures here are in the supply state.
  Picture(ReturnLine(), {s.building.backReturn});
  Hint(22, "<--- ЦТП; здание --->"_cp);
}

void InletScreen(const RunState& s, const ScreenTime& time) {
  const SupplyState& p = s.supply;
  const BuildingState& b = s.building;
  Title("РЕЖИМ РАБОТЫ ИНДИВИДУАЛЬНОГО ТЕПЛОВОГО ПУНКТА ЗДАНИЯ"_cp);
  PrintLn("                  (элеваторная схема)"_cp);
  PrintLn();
  Time(time, true);
  Value("Расход теплоносителя из тепловой сети, кг/час            "_cp, p.buildingFlow);
  Picture(SupplyLine(), {p.buildingSupply});
  Picture(ReturnLine(), {b.backReturn});
  // The heating flow is kept in kg/s and the network flow above in kg/h, so this one is converted
  // to make the lines comparable: 1.5 kg/s shows as 5400.
  Value("Расход теплоносителя в системе отопления, кг/час         "_cp,
        static_cast<float>(double(b.heatingFlow) * 3600));
  Picture("Температура теплоносителя в под-м тр. системы отопления, ###.# С"_cp, {p.mixed});
  Picture("То же после остывания на чердаке, ###.# С"_cp, {b.heatingSupply});
  Hint(22, "<--- Теплосеть; Регулирование отсутсвует!; система отопления --->"_cp);
}

void HeatingSystemScreen(RunState& s, const Controls& c, const std::string& key, const ScreenTime& time) {
  HeatingSystemControls(s, c, key);
  const BuildingState& b = s.building;
  Title("СИСТЕМА ОТОПЛЕНИЯ ЗДАНИЯ"_cp);
  PrintLn();
  Time(time);
  Picture("Расход теплоносителя в системе отопления,             ####.# кг/час"_cp, {b.heatingFlow * 3600.0});
  // The valve opening is the share that bypasses the heaters, so they get the rest: at 25 % and
  // 1.5 kg/s the line shows 0.75 · 1.5 · 3600 = 4050 kg/h. It is worked out from the valve
  // position drawn below, so the two lines agree.
  Picture("Расход теплоносителя через отопительные приборы,      ####.# кг/час"_cp,
          {(1 - b.valve / 100.0) * b.heatingFlow * 3600});
  Picture("Температура теплоносителя в подающем трубопроводе,     ###.## С"_cp, {b.heatingSupply});
  Picture("Средняя температура теплоносителя в системе отопления, ###.## С"_cp, {b.water});
  Picture("Средняя температура стенки экв-го по теплоотдаче отоп-го прибора, ##.## С"_cp, {b.metal});
  Picture("Температура в обратном трубопроводе системы отопления,  ##.## С"_cp, {b.heatingReturn});
  Picture("Температура воздуха отапливаемых помещений,             ##.## С"_cp, {b.air});
  Picture("Среднерадиационная температура окружающих поверхностей, ##.## С"_cp, {b.enclosureRadiant});
  Color(c.selection == "1" ? 11 : 7);
  Picture("Степень открытия 3-х ходового крана на обводном участке,  ### %"_cp, {b.valve});
  Color(7);
  Hint(23, "<1...3> - выбор арматуры; <стрелки, PgUp, PgDn> - управление арматурой"_cp);
}

void EnvironmentScreen(const RunState& s, const ScreenTime& time) {
  const BuildingState& b = s.building;
  const Disturbances& d = s.now;
  Title("ВНУТРЕННЯЯЯ СРЕДА ЗДАНИЯ"_cp);
  PrintLn();
  Time(time);
  Picture("Средняя температура стенки экв-го по теплоотдаче отоп-го прибора,  ###.## С"_cp, {b.metal});
  Picture("Температура воздуха помещений,                                      ##.## С"_cp, {b.air});
  Picture("Температуры на внутренних поверхностях наружных ограждений, ###.## ###.## С"_cp,
          {b.nodes[0][0], b.nodes[1][0]});
  Picture("Температуры на внутренних поверх-ях малотеплоёмких ограж-й, ###.## ###.## С"_cp,
          {b.windows[0], b.windows[1]});
  // The indices look out of order because internal enclosure 3 is stored before 1 and 2. Taking 3,
  // 4, 2 prints internal 1, 2 and 3 from left to right; index 0 within each is its first node.
  Picture("Температуры на наружных поверхностях внутр. ограж-й, ###.## ###.## ###.## С"_cp,
          {b.nodes[3][0], b.nodes[4][0], b.nodes[2][0]});
  Picture("Расход инфильтрационного воздуха,                   ##.### кг/сек"_cp, {d.infiltration});
  Picture("Удельные бытовые (технологические) теплопоступления, ###.# Вт/м2"_cp, {d.domestic});
  Picture("Теплопоступления от солнечной радиации,            ####### Вт"_cp, {d.solar});
  Picture("Температура наружного воздуха,                       ###.# С"_cp, {d.outdoor});
}

void ComfortScreen(const RunState& s, const ScreenTime& time) {
  const BuildingState& b = s.building;
  const Comfort& c = b.comfort;
  Title("РАСЧЕТ УРОВНЯ КОМФОРТНОСТИ МИКРОКЛИМАТА ПОМЕЩЕНИЯ"_cp);
  PrintLn();
  Time(time, true);
  Value("Уровень метаболических тепловыделений, (46-232)Вт/м2"_cp, c.metabolic);
  Value("Сопротивление теплопередачи одежды, (0-2)clo        "_cp, c.clothing);
  // The work efficiency here, and the humidity and air speed below, are fixed numbers written into
  // the screen; they are not read from the comfort record.
  Value("Коефициент полезного действия работы, (0-20)%       "_cp, 0);
  Picture("Температура воздуха в помещении,                    ###.# C"_cp, {b.air});
  Picture("Среднерадиационная температура в помещении,         ###.# С"_cp, {b.roomRadiant});
  Value("Относительная влажность воздуха, (0-100)%           "_cp, 60);
  Value("Подвижность воздуха в помещении, (0-1)м/с           "_cp, 0.2f);
  PrintLn();
  Picture("Показатель комфортности микроклимата равен ##.##"_cp, {c.pmv});
  // Printed without a line end, so that the sensation follows on the same row in its own colour.
  platform::Print("Ощущения людей класифицируются как: "_cp);
  Color(c.colour);
  PrintLn(c.sensation);
  Color(7);
  Picture("Количество людей не удовлетворенных данным микроклиматом, ###.# %"_cp, {c.ppd});
}

}  // namespace

// Screens 1, 2 and 7 alone receive the key and a state they may change; the others get it const.
// An unknown number draws nothing.
void RunScreen(int screen, RunState& s, Controls& c, const std::string& key, const ScreenTime& time) {
  switch (screen) {
    case 1: BoilerScreen(s, c, key, time); break;
    case 2: BoilerHouseScreen(s, c, key, time); break;
    case 3: MainNetworkScreen(s, time); break;
    case 4: SubstationScreen(s, time); break;
    case 5: QuarterNetworkScreen(s, time); break;
    case 6: InletScreen(s, time); break;
    case 7: HeatingSystemScreen(s, c, key, time); break;
    case 8: EnvironmentScreen(s, time); break;
    case 9: ComfortScreen(s, time); break;
    default: break;
  }
}

}  // namespace mirl410
