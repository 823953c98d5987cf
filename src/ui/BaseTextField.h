#pragma once

#include "framework/gui/TextField.h"

// A plain text field that reads its text as a whole number and tells whether
// it holds a number. Its containers hear of each text change (iControlChanged).
class BaseTextField : public TextField {
  Q_OBJECT
public:
  explicit BaseTextField(QWidget* parent = nullptr);

  // The number typed, truncated toward zero; 0 when the text does not begin
  // with a number.
  qint64 GetInteger() const;
  bool IsNumeric() const;

signals:
  void TextChange();

private:
  void Event_TextChange();
};
