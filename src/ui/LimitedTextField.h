#pragma once

#include "framework/gui/TextField.h"

// A text field that takes at most a number of typed or pasted characters.
// A text the program sets is kept whole however long it is, so a stored
// value is never cut short to the typing limit; the user can shorten it but
// not lengthen it.
class LimitedTextField : public TextField {
  Q_OBJECT
public:
  explicit LimitedTextField(QWidget* parent = nullptr);

  // The most characters the user can type; 0 for no limit.
  qint64 LimitText() const { return mLimit; }
  void SetLimitText(qint64 limit);
  // Sets the whole text (TextField::SetText would cut it to the limit).
  void SetText(const QString& text);

private:
  void Relimit();

  qint64 mLimit = 0;
};
