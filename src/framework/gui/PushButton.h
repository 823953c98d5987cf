#pragma once

#include <QPushButton>

class QShortcut;

// The framework's push button; its Action event is Qt's clicked signal.
// The default button answers the Return and Enter keys, the cancel button
// the Escape key, anywhere in its window.
class PushButton : public QPushButton {
  Q_OBJECT
public:
  explicit PushButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

  bool Default() const { return mReturn != nullptr; }
  void SetDefault(bool isDefaultButton);
  bool Cancel() const { return mCancel != nullptr; }
  void SetCancel(bool isCancelButton);

private:
  QShortcut* mCancel = nullptr;
  QShortcut* mReturn = nullptr;
  QShortcut* mEnter = nullptr;
};
