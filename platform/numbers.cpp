#include "platform/numbers.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/arith.h"
#include "platform/errors.h"

namespace platform {
namespace {

// A decimal number: value = 0.digits x 10^exp10 (digits without leading
// zeros; empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  int exp10 = 0;
  bool IsZero() const { return digits.empty(); }
};

// Parses the output of a %e or scientific to_chars conversion ("-1.2345e+03").
Decimal FromScientific(std::string_view s) {
  Decimal d;
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') {
    d.negative = true;
    ++i;
  }
  int pointAt = -1;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.')
      pointAt = static_cast<int>(d.digits.size());
    else
      d.digits += s[i];
  }
  if (pointAt < 0) pointAt = static_cast<int>(d.digits.size());
  int e = 0;
  if (i < s.size()) e = std::atoi(std::string(s.substr(i + 1)).c_str());
  // Normalise: strip leading zeros (moving the point) and trailing zeros.
  std::size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) return Decimal{d.negative, {}, 0};
  d.digits.erase(0, lead);
  d.exp10 = pointAt - static_cast<int>(lead) + e;
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the decimal
// digits themselves.
void RoundToDigits(Decimal& d, int keep) {
  if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.exp10 = 0;
    return;
  }
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exp10;
    }
  }
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  if (d.digits.empty()) d.exp10 = 0;
}

// The digit at place k (0 is the first) of the digit string, zero beyond it.
char DigitAt(const Decimal& d, int k) {
  return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0';
}

// A value checked and taken as a single.
float AsSingle(double value) {
  CheckArithmetic();
  if (std::isnan(value)) {
    ClearArithmetic();
    Raise(kErrDomain);
  }
  return Store(value);
}

// The single's shortest decimal form: the digits the value was typed or
// computed as, which picture fields then round.
Decimal ShortestDecimal(float f) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
  return FromScientific(std::string_view(buf, r.ptr - buf));
}

std::string ExponentText(int e) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
  return buf;
}

// Free format body without sign and blanks.
std::string FreeDigits(float f) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(f));
  Decimal d = FromScientific(buf);
  if (d.IsZero()) return "0";
  int n = static_cast<int>(d.digits.size());
  int e = d.exp10;  // the value is 0.digits x 10^e, so its first digit has 10^(e-1)
  if (e - 1 < -3 || e - 1 >= 7) {
    std::string s(1, d.digits[0]);
    if (n > 1) s += "." + d.digits.substr(1);
    return s + ExponentText(e - 1);
  }
  if (e <= 0) return "." + std::string(-e, '0') + d.digits;
  if (n <= e) return d.digits + std::string(e - n, '0');
  return d.digits.substr(0, e) + "." + d.digits.substr(e);
}

// --- Picture strings ---

struct Field {
  enum Kind { Number, Text } kind = Number;
  int before = 0;         // "#" before the point
  int after = 0;          // "#" after the point
  bool point = false;
  bool exponent = false;  // "^^^^"
  int width = 0;          // characters of a text field
};

struct Token {
  std::string literal;  // text printed as it stands, when field is unset
  std::optional<Field> field;
};

std::vector<Token> ParsePicture(std::string_view p) {
  std::vector<Token> tokens;
  std::string literal;
  auto flush = [&] {
    if (!literal.empty()) tokens.push_back(Token{literal, std::nullopt});
    literal.clear();
  };
  std::size_t i = 0;
  const std::size_t n = p.size();
  while (i < n) {
    char c = p[i];
    if (c == '#' || (c == '.' && i + 1 < n && p[i + 1] == '#')) {
      Field f;
      while (i < n && p[i] == '#') ++f.before, ++i;
      if (i < n && p[i] == '.') {
        f.point = true;
        ++i;
        while (i < n && p[i] == '#') ++f.after, ++i;
      }
      if (p.substr(i, 4) == "^^^^") {
        f.exponent = true;
        i += 4;
      }
      flush();
      tokens.push_back(Token{{}, f});
      continue;
    }
    if (c == '\\') {
      std::size_t j = i + 1;
      while (j < n && p[j] == ' ') ++j;
      if (j < n && p[j] == '\\') {
        Field f;
        f.kind = Field::Text;
        f.width = static_cast<int>(j - i + 1);
        flush();
        tokens.push_back(Token{{}, f});
        i = j + 1;
        continue;
      }
    }
    literal += c;
    ++i;
  }
  flush();
  return tokens;
}

std::string FixedField(const Field& f, float value) {
  Decimal d = ShortestDecimal(value);
  RoundToDigits(d, d.exp10 + f.after);
  bool negative = d.negative && !d.IsZero();  // a value rounded to zero has no sign
  std::string whole;
  for (int k = 0; k < d.exp10; ++k) whole += DigitAt(d, k);
  if (whole.empty() && f.before > 0) whole = "0";
  std::string fraction;
  for (int k = 0; k < f.after; ++k) fraction += DigitAt(d, d.exp10 + k);
  std::string head = (negative ? "-" : "") + whole;
  // A leading zero gives way to the sign when the places are short.
  if (static_cast<int>(head.size()) > f.before && whole == "0") head = negative ? "-" : "";
  std::string tail = f.point ? "." + fraction : "";
  if (static_cast<int>(head.size()) > f.before) {
    // From 10^7 on a single has no more digits to show: the value that does not
    // fit is given in the free form (%1E+30), so it stays on its row.
    if (d.exp10 > 7) {
      std::string free = StrNum(value);
      if (!free.empty() && free.front() == ' ') free.erase(0, 1);
      return "%" + free;
    }
    return "%" + head + tail;
  }
  return std::string(f.before - head.size(), ' ') + head + tail;
}

std::string ExponentField(const Field& f, float value) {
  // One place before the point is kept for the sign.
  int whole = f.before > 0 ? f.before - 1 : 0;
  int significant = whole + f.after;
  if (significant == 0) whole = significant = 1;
  Decimal d = ShortestDecimal(value);
  RoundToDigits(d, significant);
  bool negative = d.negative && !d.IsZero();
  int e = d.IsZero() ? 0 : d.exp10 - whole;
  std::string body;
  for (int k = 0; k < whole; ++k) body += DigitAt(d, k);
  if (f.point) {
    body += '.';
    for (int k = 0; k < f.after; ++k) body += DigitAt(d, whole + k);
  }
  body += ExponentText(e);
  if (f.before > 0 && whole < f.before) return (negative ? "-" : " ") + body;
  return negative ? "%-" + body : body;
}

std::string FormatItem(const Field& f, const UsingItem& item) {
  if (f.kind == Field::Text) {
    const std::string* s = std::get_if<std::string>(&item);
    if (!s) Raise(kErrBadData);  // a number where the picture wants a text
    std::string out = s->substr(0, f.width);
    out.resize(f.width, ' ');
    return out;
  }
  const double* v = std::get_if<double>(&item);
  if (!v) Raise(kErrBadData);
  float single = AsSingle(*v);
  return f.exponent ? ExponentField(f, single) : FixedField(f, single);
}

// Restores the arithmetic flags as they were, so that parsing text never
// raises or hides an error of its own.
struct KeepFlags {
  std::fexcept_t saved;
  KeepFlags() { std::fegetexceptflag(&saved, FE_ALL_EXCEPT); }
  ~KeepFlags() { std::fesetexceptflag(&saved, FE_ALL_EXCEPT); }
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a number from the start of s as far as it goes; returns the length
// read (0 when no digit was found) and the text in C form.
std::size_t ScanNumber(std::string_view s, std::string& c) {
  std::size_t i = 0;
  c.clear();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) c += s[i++];
  int mantissa = 0;
  while (i < s.size() && IsDigit(s[i])) c += s[i++], ++mantissa;
  if (i < s.size() && s[i] == '.') {
    c += s[i++];
    while (i < s.size() && IsDigit(s[i])) c += s[i++], ++mantissa;
  }
  if (mantissa == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string e = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) e += s[j++];
    std::size_t digits = j;
    while (j < s.size() && IsDigit(s[j])) e += s[j++];
    if (j > digits) {
      c += e;
      i = j;
    }
  }
  return i;
}

}  // namespace

std::string FreeFormat(double value) { return StrNum(value) + " "; }

std::string StrNum(double value) {
  float f = AsSingle(value);
  if (f == 0) return " 0";
  return (f < 0 ? "-" : " ") + FreeDigits(std::fabs(f));
}

std::string Using(std::string_view picture, const std::vector<UsingItem>& items) {
  std::vector<Token> tokens = ParsePicture(picture);
  bool hasField = false;
  for (const Token& t : tokens) hasField |= t.field.has_value();
  std::string out;
  if (!hasField) return std::string(picture);
  std::size_t next = 0;
  for (;;) {
    for (const Token& t : tokens) {
      if (!t.field) {
        out += t.literal;
        continue;
      }
      if (next == items.size()) return out;
      out += FormatItem(*t.field, items[next++]);
    }
    if (next == items.size()) return out;
  }
}

std::string Using(std::string_view picture, std::initializer_list<double> values) {
  std::vector<UsingItem> items(values.begin(), values.end());
  return Using(picture, items);
}

std::optional<double> ParseNumber(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b == e) return 0.0;
  std::string_view s = text.substr(b, e - b);
  std::string c;
  if (ScanNumber(s, c) != s.size()) return std::nullopt;
  KeepFlags keep;
  double v = std::strtod(c.c_str(), nullptr);
  // A number beyond the range of a single cannot be stored: ask again.
  if (!(std::fabs(v) <= 3.4028234663852886e38)) return std::nullopt;
  return v;
}

double LeadingNumber(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && IsBlank(text[b])) ++b;
  std::string c;
  if (ScanNumber(text.substr(b), c) == 0) return 0;
  double v;
  {
    KeepFlags keep;
    v = std::strtod(c.c_str(), nullptr);
  }
  if (!std::isfinite(v)) Raise(kErrOverflow);
  return v;
}

int ToInt(double value) {
  CheckArithmetic();
  if (std::isnan(value)) Raise(kErrDomain);
  double r = std::nearbyint(value);  // ties to even in the default rounding mode
  if (!(r >= -32768 && r <= 32767)) Raise(kErrOverflow);
  return static_cast<int>(r);
}

}  // namespace platform
