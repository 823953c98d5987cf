#include "framework/gui/PushButton.h"

#include <QShortcut>

PushButton::PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

namespace {
// A key of the whole window that clicks the button while it can be clicked.
QShortcut* WindowKey(PushButton* button, Qt::Key key) {
  auto* shortcut = new QShortcut(QKeySequence(key), button);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, [button] {
    if (button->isEnabled() && button->isVisible()) button->click();
  });
  return shortcut;
}
}  // namespace

void PushButton::SetDefault(bool isDefaultButton) {
  // Qt's own default button answers Return only inside a QDialog.
  setDefault(isDefaultButton);
  delete mReturn;
  delete mEnter;
  mReturn = isDefaultButton ? WindowKey(this, Qt::Key_Return) : nullptr;
  mEnter = isDefaultButton ? WindowKey(this, Qt::Key_Enter) : nullptr;
}

void PushButton::SetCancel(bool isCancelButton) {
  delete mCancel;
  mCancel = isCancelButton ? WindowKey(this, Qt::Key_Escape) : nullptr;
}
