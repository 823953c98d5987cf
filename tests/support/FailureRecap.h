#pragma once
// A failed check's message, said once more after GoogleTest's summary, a
// line each: a log that keeps only the head and tail of a long run (a
// program of many flood tests) still shows why a test failed.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

class FailureRecap : public ::testing::EmptyTestEventListener {
public:
  // Appended after GoogleTest's own printer, so it prints after the summary.
  static void Install() { ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecap); }

  // The test is kept from its start: GoogleTest holds its lock while it
  // reports a result, and asking it for the current test would wait on it.
  void OnTestStart(const ::testing::TestInfo& test) override {
    mTest = std::string(test.test_suite_name()) + "." + test.name();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { mTest = "(outside a test)"; }

  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::string line = mTest + " at " + std::string(result.file_name() ? result.file_name() : "?") + ":" +
                       std::to_string(result.line_number()) + ": ";
    for (const char* c = result.message(); *c; ++c) line += (*c == '\n') ? std::string(" | ") : std::string(1, *c);
    if (line.size() > kLineChars) line = line.substr(0, kLineChars) + " [...]";
    ++mFailures;
    if (mLines.size() < kLines) mLines.push_back(line);
  }

  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    if (mLines.empty()) return;
    std::printf("Failed checks (%d), once more:\n", mFailures);
    for (const std::string& line : mLines) std::printf("  %s\n", line.c_str());
    if (mFailures > int(mLines.size())) std::printf("  and %d more\n", mFailures - int(mLines.size()));
    std::fflush(stdout);
  }

private:
  static constexpr size_t kLines = 6;
  static constexpr size_t kLineChars = 400;
  std::string mTest = "(outside a test)";
  int mFailures = 0;
  std::vector<std::string> mLines;
};
