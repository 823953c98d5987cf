#pragma once

#include <QPushButton>

// The framework's bevel button: a captioned button of one of three kinds. A
// plain button springs back after each click; a toggle button flips between
// pressed and released at each click; a sticky button is pressed by a click
// and stays pressed until the program releases it. Value is whether it is
// pressed; code sets it without raising Action. Its Action event is Qt's
// clicked signal, raised after the click has changed Value. A bevel button
// never takes the keyboard focus, so the Tab key passes it by.
class BevelButton : public QPushButton {
  Q_OBJECT
public:
  enum ButtonType : qint64 { TypeButton = 0, TypeToggle = 1, TypeSticky = 2 };

  explicit BevelButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

  qint64 Type() const { return mType; }
  // A plain button is released.
  void SetType(qint64 type);

  bool Value() const { return isChecked(); }
  void SetValue(bool pressed);

signals:
  void Action();

protected:
  void nextCheckState() override;

private:
  qint64 mType = TypeButton;
};
