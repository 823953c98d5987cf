#pragma once

#include <QCheckBox>

// The framework's check box; its Action event is Qt's clicked signal.
class CheckBox : public QCheckBox {
  Q_OBJECT
public:
  explicit CheckBox(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  bool Value() const { return isChecked(); }
  void SetValue(bool value) { setChecked(value); }
};
