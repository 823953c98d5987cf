#pragma once

#include <QRadioButton>

// The framework's radio button; the buttons of one container exclude each
// other. Its Action event is Qt's clicked signal.
class RadioButton : public QRadioButton {
  Q_OBJECT
public:
  explicit RadioButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  bool Value() const { return isChecked(); }
  void SetValue(bool value) { setChecked(value); }
};
