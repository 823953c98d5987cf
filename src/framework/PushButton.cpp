#include "framework/PushButton.h"

#include <QShortcut>

PushButton::PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void PushButton::SetDefault(bool isDefaultButton) {
  setAutoDefault(isDefaultButton);
  setDefault(isDefaultButton);
}

void PushButton::SetCancel(bool isCancelButton) {
  if (isCancelButton == Cancel()) return;
  if (!isCancelButton) {
    delete mCancel;
    mCancel = nullptr;
    return;
  }
  mCancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  mCancel->setContext(Qt::WindowShortcut);
  connect(mCancel, &QShortcut::activated, this, [this] {
    if (isEnabled() && isVisible()) animateClick();
  });
}
