#pragma once

#include <QTextEdit>

// The framework's multi-line text area; its TextChange event is Qt's
// textChanged signal. Text is plain unless the area is told to keep styles.
//
// LimitText caps what the user can type or paste: a key or a paste that
// would take the text beyond it is cut to the room left, so a full area
// takes nothing more. A text the program sets is kept whole however long
// it is; the user can shorten it but not lengthen it.
class TextArea : public QTextEdit {
  Q_OBJECT
public:
  explicit TextArea(QWidget* parent = nullptr);

  QString Text() const { return toPlainText(); }
  void SetText(const QString& text) { setPlainText(text); }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
  void SelectAll() { selectAll(); }

  // The most characters the user can bring the text to; 0 for no limit.
  qint64 LimitText() const { return mLimit; }
  void SetLimitText(qint64 limit) { mLimit = limit > 0 ? limit : 0; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

private:
  // How many characters may still be added in place of the selection.
  qint64 Room() const;

  qint64 mLimit = 0;
};
