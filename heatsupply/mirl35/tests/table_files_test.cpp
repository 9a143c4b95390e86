// The two table files as files: what a file holds is what the program reads,
// and a damaged file is refused with the message while nothing is taken from
// it and nothing is written over it.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "heatsupply/mirl35/tests/harness.h"
#include "tests/file_mutants.h"

namespace mirl35 {
namespace {

using TableFiles = test::Drive;

constexpr const char* kNP = "c:\\mirl\\datafail\\mirl351.dat";
constexpr const char* kPN = "c:\\mirl\\datafail\\mirl352.dat";

// The numbers of a file as its text gives them, in order.
std::vector<float> NumbersOf(const std::string& text) {
  std::vector<float> numbers;
  std::string item;
  const auto flush = [&] {
    if (!item.empty()) numbers.push_back(std::stof(item));
    item.clear();
  };
  for (const char c : text) {
    if (c == ',' || c == ' ' || c == '\r' || c == '\n')
      flush();
    else
      item += c;
  }
  flush();
  return numbers;
}

// The cells of each table in file order.
std::vector<float> Cells(const ProbabilityTableNP& t) {
  std::vector<float> cells = {static_cast<float>(t.n), t.cell[0][1]};
  for (int i = 1; i <= t.n; ++i) cells.insert(cells.end(), {t.NP(i), t.Alpha(i)});
  return cells;
}
std::vector<float> Cells(const ProbabilityTablePN& t) {
  std::vector<float> cells;
  for (const auto& row : t.cell) cells.insert(cells.end(), row.begin(), row.end());
  return cells;
}

// A number as a data file may hold it: plain, with an exponent, with a sign.
std::string NumberText(double v, std::mt19937& random) {
  char text[40];
  switch (random() % 3) {
    case 0: std::snprintf(text, sizeof text, "%.6g", v); break;
    case 1: std::snprintf(text, sizeof text, "%.5E", v); break;
    default: std::snprintf(text, sizeof text, "+%.6g", v); break;
  }
  return text;
}

// Generated tables over the whole range of a single: keys ascending from far
// below to far above 1, coefficients from 1E-04 to 1E+07.
std::string GeneratedNP(std::mt19937& random, int n) {
  std::string text = std::to_string(n) + ", 0\r\n";
  double NP = 1e-4;
  for (int i = 1; i <= n; ++i) {
    const double alpha = std::pow(10.0, std::uniform_real_distribution<double>(-4, 7)(random));
    text += NumberText(NP, random) + ", " + NumberText(alpha, random) + "\r\n";
    NP *= 1.5 + std::uniform_real_distribution<double>(0, 1)(random);
  }
  return text;
}

std::string GeneratedPN(std::mt19937& random, int m) {
  std::string text = std::to_string(m);
  for (int j = 1; j <= 10; ++j) text += ", " + NumberText(j == 1 ? 0.05 : 0.09 * j, random);
  text += "\r\n";
  for (int i = 1; i <= 52; ++i) {
    const double N = i > m ? 0 : i == m ? 1e6 : 2 * std::pow(1.2, i - 1);
    text += NumberText(N, random);
    for (int j = 1; j <= 10; ++j)
      text += ", " + (i > m ? "0" : NumberText(std::pow(10.0, std::uniform_real_distribution<double>(-4, 7)(random)), random));
    text += "\r\n";
  }
  return text;
}

// Every file the reader takes gives back, cell for cell, the numbers it holds:
// the shipped files and generated ones with extreme numbers in every form.
TEST_F(TableFiles, WhatAFileHoldsIsWhatIsRead) {
  std::mt19937 random(351);
  std::vector<std::string> npFiles = {t.ReadFile(kNP)}, pnFiles = {t.ReadFile(kPN)};
  for (const int n : {2, 17, 40}) npFiles.push_back(GeneratedNP(random, n));
  for (const int m : {2, 30, 52}) pnFiles.push_back(GeneratedPN(random, m));
  for (const std::string& text : npFiles) {
    t.WriteFile(kNP, text);
    const std::vector<float> cells = Cells(ReadTableNP(kNP));
    EXPECT_EQ(cells, NumbersOf(text)) << text.substr(0, 200);
  }
  for (const std::string& text : pnFiles) {
    t.WriteFile(kPN, text);
    EXPECT_EQ(Cells(ReadTablePN(kPN)), NumbersOf(text)) << text.substr(0, 200);
  }
}

// Damaged copies of the shipped files: truncated at every line, each line
// replaced by garbage, removed or doubled, the count one more or one less,
// random bytes. The program shows the message and takes nothing from the
// file (it then has no tables and goes back to the menu program on Enter), or
// it reads the file whole; either way the file stays as it was.
TEST_F(TableFiles, DamagedFilesAreRefusedAndKept) {
  const std::string shippedNP = t.ReadFile(kNP), shippedPN = t.ReadFile(kPN);
  for (const char* path : {kNP, kPN}) {
    const std::string shipped = path == kNP ? shippedNP : shippedPN;
    for (const auto& [what, text] : mutants::MutantsOf(shipped, true)) {
      t.WriteFile(kNP, shippedNP);
      t.WriteFile(kPN, shippedPN);
      t.WriteFile(path, text);
      t.WriteFile(test::kHandover, " 0             0 \r\n 0             0 \r\n3\r\n");
      Mirl35 program;
      try {
        frame::RunCalcProgram(program);
      } catch (const platform::testing::KeysExhausted&) {
      }
      const bool refused = ScreenHas("Ошибка в файле данных! Для продолжения нажмите Enter.");
      if (text == shipped) {
        EXPECT_FALSE(refused) << path << ": " << what;
      } else {
        // Every one of these changes what the file claims or holds.
        EXPECT_TRUE(refused) << path << ": " << what << "\n" << t.Dump();
      }
      if (refused) {
        EXPECT_EQ(program.TableNP().n, 0) << what;
        EXPECT_EQ(program.TablePN().m, 0) << what;
      } else {
        EXPECT_EQ(t.Row(5), "ПОТРЕБИТЕЛИ ТЕПЛОТЫ") << what;
        EXPECT_EQ(Cells(program.TableNP()), NumbersOf(t.ReadFile(kNP))) << what;
      }
      EXPECT_EQ(t.ReadFile(path), text) << path << ": " << what;
    }
  }
}

}  // namespace
}  // namespace mirl35
