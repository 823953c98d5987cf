#pragma once

#include "core/UserPrompt.h"

// Shows the program's messages and questions in Qt message boxes.
class QtPrompter : public UserPrompt::iPrompter {
public:
  void ShowMessage(const QString& text) override;
  UserPrompt::Button ShowDialog(const UserPrompt::DialogRequest& request) override;
};
