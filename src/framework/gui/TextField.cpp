#include "framework/gui/TextField.h"

#include "framework/Unhandled.h"

#include <QKeyEvent>

QString KeyText(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: return QString(QChar(13));
    // Keypad Enter, which key filters tell apart from Return.
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    case Qt::Key_Delete: return QString(QChar(127));
    default: return event->text();
  }
}

TextField::TextField(QWidget* parent) : QLineEdit(parent) {}

bool TextField::KeySwallowed(const QString& key) {
  bool swallow = false;
  Unhandled::Guard([&] { swallow = Event_KeyDown(key) || (KeyDown && KeyDown(key)); });
  return swallow;
}

bool TextField::event(QEvent* event) {
  // Tab moves the focus before the field sees it as a key: offer it first.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      if (KeySwallowed(KeyText(key))) {
        key->accept();
        return true;
      }
      mTabOffered = true;
      const bool handled = QLineEdit::event(event);
      mTabOffered = false;
      return handled;
    }
  }
  return QLineEdit::event(event);
}

void TextField::keyPressEvent(QKeyEvent* event) {
  const QString key = KeyText(event);
  const bool swallow = !key.isEmpty() && !mTabOffered && KeySwallowed(key);
  if (swallow) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  Unhandled::Guard([this] { Event_GotFocus(); });
}

void TextField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  Unhandled::Guard([this] { Event_LostFocus(); });
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    Unhandled::Guard([this] { emit LostFocus(); });
  }
}
