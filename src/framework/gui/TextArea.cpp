#include "framework/gui/TextArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(false); }

qint64 TextArea::Room() const {
  const qint64 kept = toPlainText().size() - textCursor().selectedText().size();
  return std::max<qint64>(mLimit - kept, 0);
}

namespace {

// The characters a key adds to the text: a line break for Return and Enter,
// nothing for the editing and moving keys.
QString TypedText(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return QStringLiteral("\n");
  const QString text = event->text();
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) return QString();
  }
  return text;
}

}  // namespace

void TextArea::keyPressEvent(QKeyEvent* event) {
  if (mLimit > 0 && !isReadOnly() && !event->matches(QKeySequence::Paste)) {
    const QString typed = TypedText(event);
    if (!typed.isEmpty() && typed.size() > Room()) {
      const qint64 room = Room();
      if (room > 0) insertPlainText(typed.left(room));
      QApplication::beep();
      event->accept();
      return;
    }
  }
  QTextEdit::keyPressEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData* source) {
  if (mLimit <= 0 || source == nullptr || !source->hasText()) {
    QTextEdit::insertFromMimeData(source);
    return;
  }
  QString text = source->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const qint64 room = Room();
  if (text.size() > room) QApplication::beep();
  insertPlainText(text.left(room));
}
