#pragma once

// What the fuzz targets share: the input as text, and a prompter that counts
// the messages the program would show instead of printing them.
#include "core/UserPrompt.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Fuzz {

inline QString Text(const uint8_t* data, size_t size) {
  return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

class CountingPrompter : public UserPrompt::iPrompter {
public:
  void ShowMessage(const QString& text) override {
    ++mMessages;
    mLast = text;
  }
  UserPrompt::Button ShowDialog(const UserPrompt::DialogRequest&) override {
    ++mMessages;
    return UserPrompt::Button::Cancel;
  }
  UserPrompt::InputAnswer AskInput(const UserPrompt::InputRequest&) override { return {}; }
  void ShowInputDialog(UserPrompt::iInputDialog&) override {}
  void ShowScrollingMessage(const UserPrompt::ScrollingMessage&) override { ++mMessages; }
  QString AskOpenFile(const UserPrompt::FileRequest&) override { return QString(); }
  QString AskSaveFile(const UserPrompt::FileRequest&) override { return QString(); }
  QString AskFolder(const UserPrompt::FileRequest&) override { return QString(); }
  std::optional<QColor> AskColor(const UserPrompt::ColorRequest&) override { return std::nullopt; }

  int mMessages = 0;
  QString mLast;
};

// Installs one counting prompter for the whole run and answers it.
inline CountingPrompter& Prompter() {
  static const auto prompter = [] {
    auto installed = std::make_shared<CountingPrompter>();
    UserPrompt::Install(installed);
    return installed;
  }();
  return *prompter;
}

// A broken promise of the code under test: libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what, const QString& detail = QString()) {
  fprintf(stderr, "fuzz: %s %s\n", what, qUtf8Printable(detail));
  abort();
}

}  // namespace Fuzz
