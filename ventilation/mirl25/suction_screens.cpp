// Keys 6, 5 and 4: side, rim and ring rim suctions.
#include <string>

#include "menu/frame/input.h"
#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/numbers.h"
#include "ventilation/mirl25/screen_rows.h"
#include "ventilation/mirl25/screens.h"
#include "ventilation/mirl25/suctions.h"
#include "ventilation/mirl25/toxicity_reference.h"

namespace mirl25 {
namespace {

// Both limits are excluded and lie just outside the 0.5 to 2 that the prompts name, so 0.5 and 2
// themselves pass while 0.4 is refused.
bool KtInRange(float kt) { return kt > 0.4f && kt < 2.1f; }

// The kt prompt under the toxicity table and its field.
void EditKt(std::string_view prompt, int col, float& kt, const frame::FieldTest& test) {
  // The table must be drawn first: the prompt has no Locate of its own and goes where the table
  // leaves the cursor, while the field is fixed on row 24. A table that ended on another row would
  // part the prompt from its field.
  ToxicityReferenceScreen();
  // The field column follows the prompt's length plus two: the 58-character prompt of the side
  // suction goes with column 60, the 52-character one of the rim suction with 54. Rewording a
  // prompt means moving its column.
  platform::Print(std::string(prompt) + platform::FreeFormat(kt));
  EditFields({{24, col, &kt, test}});
}

// One scheme in two wordings: listLine carries the key digit and is padded for the menu, name goes
// after the heading of the result. Both pass through ToCp866 when printed.
struct Named {
  const char* listLine;
  const char* name;
};
// The position in this table is the key: scheme n is element n − 1, and the same n picks the case
// in SideSuction. The digit in listLine, the order of the rows and that switch have to change
// together; 4 and 5 must stay the inclined schemes, since only they ask for an angle.
const Named kSideSchemes[] = {
    {"Отсос в стенке или с широким фланцем - 1", "отсос в стенке или с широким фланцем"},
    {"Отсос без фланца                     - 2", "отсос без фланца"},
    {"Отсос с одним боковым экраном        - 3", "отсос с одним боковым экраном"},
    {"Наклонный отсос без фланца           - 4", "наклонный отсос без фланца"},
    {"Наклонный отсос с фланцем            - 5", "наклонный отсос с фланцем"},
};

}  // namespace

// Each turn of the loop takes the measurements, then kt, then the scheme, and ends on a result
// screen. Esc at the scheme list or after the result leaves; Enter after the result starts another
// turn.
void SideSuctionScreen() {
  // Declared outside the loop, so a new turn shows the figures last typed instead of the defaults.
  // The scheme and the angle are asked afresh.
  SideSuctionInput in;
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("                  РАСЧЕТ БОКОВОГО ОТСОСА"_cp);
    platform::PrintLn();
    ValueLine("Длина источника, м                    "_cp, in.L);
    ValueLine("Ширина источника, м                   "_cp, in.B);
    ValueLine("Температура нагретой поверхности, оС  "_cp, in.ts);
    ValueLine("Температура воздуха в помещении, оС   "_cp, in.ta);
    platform::PrintLn("Гоpизонтальная проэкция расстояния между центром источника и"_cp);
    ValueLine("центром отсоса, м                     "_cp, in.xh);
    platform::PrintLn("Вертикальная проэкция расстояния между центром источника и"_cp);
    ValueLine("центром отсоса, м                     "_cp, in.xv);
    ValueLine("Длина отсоса,   м                     "_cp, in.l);
    ValueLine("Ширина отсоса,  м                     "_cp, in.b);
    ValueLine("Нормируемая подвижность воздуха в помещении, м/сек"_cp, in.v);
    // The rows follow from the lines printed above: title on 5, blank on 6, first value on 7.
    // Labels that take two lines put their values on 12 and 14, which is why 11 and 13 are
    // skipped. The columns are the label width plus two, 38 + 2 = 40 and 50 + 2 = 52, so a line
    // added or a label reworded above has to be followed here.
    EditFields({{7, 40, &in.L}, {8, 40, &in.B}, {9, 40, &in.ts, NonZeroTemperature},
                {10, 40, &in.ta, NonZeroTemperature}, {12, 40, &in.xh}, {14, 40, &in.xv},
                {15, 40, &in.l}, {16, 40, &in.b}, {17, 52, &in.v}});
    EditKt("Введите коеффициент токсичности вредных веществ (kт=0.5-2)"_cp, 60, in.kt, KtInRange);

    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("Выберите схему бокового отсоса"_cp);
    platform::PrintLn();
    for (const Named& s : kSideSchemes) platform::PrintLn(platform::ToCp866(s.listLine));
    platform::PrintLn();
    ColouredLine(10, " <Esc> - выход"_cp);
    const int scheme = ChooseKey(5);
    // Zero is Esc, and it has to be caught before scheme − 1 is used as an index.
    if (scheme == 0) return;
    // Stays 0 for schemes 1 to 3, whose formulas in SideSuction do not read the angle.
    float alpha = 0;
    if (scheme >= 4) {
      platform::PrintLn("Введите угол наклона отсоса относительно вертикали проведенной через"_cp);
      // The angle is taken in degrees, as the result screen shows it; SideSuction turns it into
      // radians itself.
      alpha = frame::PromptNumber("центр источника, град"_cp);
    }
    const SideSuctionResult r = SideSuction(in, scheme, alpha);

    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("                  РАСЧЕТ БОКОВОГО ОТСОСА"_cp);
    platform::PrintLn("Тип бокового отсоса: "_cp + platform::ToCp866(kSideSchemes[scheme - 1].name));
    if (scheme >= 4) ValueLine("Угол наклона отсоса относительно вертикали, град"_cp, alpha);
    platform::PrintLn();
    ValueLine("Температура нагретой поверхности, оС"_cp, in.ts);
    ValueLine("Температура воздуха в помещении, оС "_cp, in.ta);
    ValueLine("Длина источника, м                  "_cp, in.L);
    ValueLine("Ширина источника, м                 "_cp, in.B);
    ValueLine("Длина  отсоса, м                    "_cp, in.l);
    ValueLine("Ширина отсоса, м                    "_cp, in.b);
    platform::PrintLn("Гоpизонтальная проекция расстояния между центром источника и центром"_cp);
    ValueLine("отсоса, м"_cp, in.xh);
    platform::PrintLn("Bертикальная проекция расстояния между центром источника и центром"_cp);
    ValueLine("отсоса, м"_cp, in.xv);
    ValueLine("Нормируемая подвижность воздуха в помещении, м/сек"_cp, in.v);
    ValueLine("Kоэффициент токсичности вредных веществ           "_cp, in.kt);
    platform::PrintLn();
    // Of the result only Lo reaches the screen, through a mask without decimals; the other fields
    // of r are intermediate values.
    UsingLine("Расход воздуха местным отсосом, ###### м3/час"_cp, {r.Lo});
    platform::PrintLn();
    if (!ContinueOrLeave("Для продолжения - <Enter>, выход - <Esc> "_cp)) return;
  }
}

namespace {

// One kind of rim suction: besides its two wordings it holds what RimSuction needs to know of it,
// the factor Kb and the blow-over that chooses the formula.
struct RimType {
  const char* listLine;
  const char* name;
  float Kb;
  BlowOver blow;
};
// Key n picks element n − 1. Kb is 1.8 in the single-rim rows and 1 in the double-rim ones; only
// rows 5 and 6 carry a blow-over.
const RimType kRimTypes[] = {
    {"  oбычный однобортовой                  - 1", "oбычный однобортовой", 1.8f, BlowOver::None},
    {"  oбычный двухбортовой                  - 2", "oбычный двубортовой", 1, BlowOver::None},
    {"  oпрокинутый однобортовой              - 3", "oпрокинутый однобортовой", 1.8f, BlowOver::None},
    {"  oпрокинутый двухбортовой              - 4", "oпрокинутый двубортовой", 1, BlowOver::None},
    {"  oпрокинутый однобортовой c передувкой - 5", "oпрокинутый однобортовой c передувкой", 1.8f, BlowOver::OneSided},
    {"  oпрокинутый двухбортовой с передувкой - 6", "oпрокинутый двубортовой с передувкой", 1, BlowOver::TwoSided},
};

// The state of the liquid surface as three independent multipliers: k1 is 1.2 with air mixing, k2
// is 0.75 with floating bodies, k3 is 0.5 with foam, and each is 1 when its condition is absent.
struct SurfaceState {
  const char* listLine;
  const char* text;
  float k1, k2, k3;
};
// The eight rows are all the combinations of the three conditions, in key order. Key 5, mixing
// with foam, gives 1.2 · 1 · 0.5 = 0.6 of the flow of a still open surface; key 7, all three,
// gives 0.45; key 8 leaves the flow as it is.
const SurfaceState kStates[] = {
    {"А) Если используется воздушное перемешивание жидкости             - 1",
     "Используется воздушное перемешивание жидкости", 1.2f, 1, 1},
    {"Б) Если на поверхности жидкости есть плавающие тела               - 2",
     "На поверхности жидкости есть плавающие тела", 1, 0.75f, 1},
    {"B) Если в результате действия ПАВ зеркало жидкости покрыто пеной  - 3",
     "Зеркало жидкости покрыто пеной", 1, 1, 0.5f},
    {"   Одновременно пункты А и Б                                      - 4",
     "Воздушное перемешивание жидкости с плавающими телами на поверхности", 1.2f, 0.75f, 1},
    {"   Одновременно пункты А и B                                      - 5",
     "Воздушное перемешивание жидкости с пеной на поверхности", 1.2f, 1, 0.5f},
    {"   Одновременно пункты Б и B                                      - 6",
     "На поверхности жидкости есть плавающие тела и пена", 1, 0.75f, 0.5f},
    {"   Одновременно пункты А и Б и В                                  - 7",
     "Воздушное перемешивание жидкости с плавающими телами и пеной на поверхности", 1.2f, 0.75f, 0.5f},
    {"   Открытое, чистое зеркало жидкости без воздушного перемешивания - 8",
     "Открытое, чистое зеркало жидкости без воздушного перемешивания", 1, 1, 1},
};

}  // namespace

// Two choices frame each turn: the type of suction first, the state of the surface after the
// measurements. Esc leaves the screen from the first and only steps back from the second.
void RimSuctionScreen() {
  RimSuctionInput in;
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("РАСЧЕТ БОРТОВЫХ ОТСОСОВ"_cp);
    platform::PrintLn();
    platform::PrintLn("Выберите тип бортового отсоса:"_cp);
    platform::PrintLn();
    for (const RimType& t : kRimTypes) platform::PrintLn(platform::ToCp866(t.listLine));
    platform::PrintLn();
    ColouredLine(10, " <Esc> - выход"_cp);
    const int type = ChooseKey(6);
    if (type == 0) return;
    // Refers to a row of the constant table, so it stays valid for the whole turn, through the
    // result screen.
    const RimType& rim = kRimTypes[type - 1];

    {
      platform::Cls();
      platform::Locate(5, 1);
      platform::PrintLn("РАСЧЕТ БОРТОВЫХ ОТСОСОВ"_cp);
      platform::PrintLn();
      ValueLine("Введите длину ванны, м                "_cp, in.L);
      ValueLine("Введите ширину ванны, м               "_cp, in.B);
      ValueLine("Температура жидкости в ванне, оС      "_cp, in.tl);
      ValueLine("Температура воздуха в помещении, оС   "_cp, in.ta);
      platform::PrintLn("Заглубление зеркала жидкости относительно центра всасывающих"_cp);
      ValueLine("отверствий, м                         "_cp, in.h);
      // Rows are counted from the title on row 5; the depth stands on 12 because its label takes
      // two lines.
      EditFields({{7, 40, &in.L}, {8, 40, &in.B}, {9, 40, &in.tl, NonZeroTemperature},
                  {10, 40, &in.ta, NonZeroTemperature}, {12, 40, &in.h}});
      EditKt("Коэффициент токсичности вредных выделений (kт=0.5-2)"_cp, 54, in.kt, KtInRange);

      platform::Cls();
      platform::Locate(5, 1);
      platform::PrintLn("Cостояние поверхности жидкости:"_cp);
      platform::PrintLn();
      for (const SurfaceState& s : kStates) platform::PrintLn(platform::ToCp866(s.listLine));
      platform::PrintLn();
      ColouredLine(10, " <Esc> - назад"_cp);
    }
    const int state = ChooseKey(8);
    // The figures typed in this turn stay in the input and come up again once a type is chosen.
    if (state == 0) continue;  // Esc: back to the list of types
    const SurfaceState& s = kStates[state - 1];
    // The type supplies Kb and the blow-over, the state supplies k1 to k3, and everything measured
    // comes from the input.
    const RimSuctionResult r = RimSuction(in, rim.Kb, rim.blow, s.k1, s.k2, s.k3);

    platform::Cls();
    platform::Locate(5, 10);
    platform::PrintLn("РАСЧЕТ БОРТОВЫХ ОТСОСОВ"_cp);
    platform::PrintLn();
    platform::PrintLn("Тип бортового отсоса: "_cp + platform::ToCp866(rim.name));
    platform::PrintLn(platform::ToCp866(s.text));
    ValueLine("Длина ванны, м                            "_cp, in.L);
    ValueLine("Ширина ванны, м                           "_cp, in.B);
    ValueLine("Температура жидкости в ванне, оС          "_cp, in.tl);
    ValueLine("Температура воздуха в помещении, оС       "_cp, in.ta);
    platform::PrintLn("Заглубление зеркала жидкости относительно центра всасывающих"_cp);
    ValueLine("отверствий, м                             "_cp, in.h);
    ValueLine("Коеффициент токсичности вредных выделений "_cp, in.kt);
    platform::PrintLn();
    UsingLine("Расход вытяжного воздуха, ###### м3/час"_cp, {r.Lo});
    // Without blow-over RimSuction leaves Lb at 0, so the line is left out.
    if (rim.blow != BlowOver::None) UsingLine("Расход воздуха на передувку, ###### м3/час"_cp, {r.Lb});
    platform::PrintLn();
    if (!ContinueOrLeave("Для продолжения нажмите - <Enter>; для выхода - <Esc>"_cp)) return;
  }
}

// Unlike the other two screens this one has no list to choose from: measurements, kt, result. The
// input outlives the loop, so Enter offers the last figures again.
void RingRimSuctionScreen() {
  RingSuctionInput in;
  for (;;) {
    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("РАСЧЕТ КОЛЬЦЕВЫХ БОРТОВЫХ ОТСОСОВ"_cp);
    platform::PrintLn();
    ValueLine("Температура воздуха в помещении, оС                   "_cp, in.ta);
    ValueLine("Нормируемая подвижность воздуха в помещении, м/сек    "_cp, in.v);
    ValueLine("Температура нагретой поверхности, оС                  "_cp, in.ts);
    ValueLine("Диаметр зеркала жидкости, м                           "_cp, in.d);
    ValueLine("Внутренний диаметер кольцевого отсоса, м              "_cp, in.D);
    ValueLine("Ширина всасывающей щели, м                            "_cp, in.b);
    ValueLine("Заглубление зеркала жидкости от верхнего края ванны, м"_cp, in.h);
    // The air temperature is edited in a call of its own, before the surface temperature, because
    // the test of the latter compares with it.
    EditFields({{7, 56, &in.ta}, {8, 56, &in.v}});
    // The test holds the input by reference and so reads the ta just entered, not the one the
    // screen opened with.
    EditFields({{9, 56, &in.ts, [&in](float t) { return t > in.ta; }},
                {10, 56, &in.d}, {11, 56, &in.D}, {12, 56, &in.b}, {13, 56, &in.h}});
    // Catches a ts that is still not above ta when the fields are left: with ta raised to 60 and
    // ts at 50, ts becomes 61. The change is made in the input itself, so the result screen and
    // the next turn show it too.
    if (in.ts <= in.ta) in.ts = static_cast<float>(in.ta + 1.0);
    // This prompt names no range, and kt is tested with frame::Positive instead of KtInRange.
    EditKt("Коэффициент токсичности вредных веществ                   kt ="_cp, 64, in.kt, frame::Positive);
    const RingSuctionResult r = RingRimSuction(in);

    platform::Cls();
    platform::Locate(5, 1);
    platform::PrintLn("РАСЧЕТ КОЛЬЦЕВЫХ БОРТОВЫХ ОТСОСОВ"_cp);
    platform::PrintLn();
    ValueLine("Температура нагретой поверхности, оС    "_cp, in.ts);
    ValueLine("Температура воздуха в помещении, оС     "_cp, in.ta);
    ValueLine("Диаметр зеркала жидкости, м             "_cp, in.d);
    ValueLine("Нормируемая подвижность воздуха в помещении, м/сек"_cp, in.v);
    ValueLine("Kоеффициент токсичности вредных веществ "_cp, in.kt);
    ValueLine("Внутренний диаметер кольцевого отсоса, м"_cp, in.D);
    ValueLine("Ширина всасывающей щели, м              "_cp, in.b);
    ValueLine("Заглубление зеркала жидкости относительно верхнего края ванны, м"_cp, in.h);
    platform::PrintLn();
    ValueLine("Расход вытяжного воздуха, м3/час        "_cp, r.Lo);
    platform::PrintLn();
    if (!ContinueOrLeave("Для продолжения нажмите - <Enter>; для выхода - <Esc>"_cp)) return;
  }
}

}  // namespace mirl25
