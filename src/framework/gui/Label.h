#pragma once

#include <QLabel>

// The framework's label: one line or a block of text that the user cannot edit.
class Label : public QLabel {
  Q_OBJECT
public:
  explicit Label(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  void SetText(const QString& text);

  // How a text too big for the label is shortened: Qt::ElideNone (the
  // default) draws it whole, cut at the label's edges; the other modes put
  // an ellipsis in place of what does not fit (in one line, or in the lines
  // the height holds when the label wraps), and the whole text is the
  // label's tooltip while it is shortened. Text keeps the whole text either
  // way.
  Qt::TextElideMode Elide() const { return mElide; }
  void SetElide(Qt::TextElideMode mode);
  // A heading that should show a whole name: before a one-line text
  // elides, its font shrinks a step at a time down to this size, in the
  // font's own unit (points, or pixels for a font sized in pixels); 0, the
  // default, keeps the font.
  void SetShrinkTo(qreal minimumPointSize);
  // The font and the text as the label draws them at its present width.
  QFont ShownFont() const;
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  bool Fitted() const { return mElide != Qt::ElideNone || mShrinkTo > 0; }
  void UpdateTip();

  Qt::TextElideMode mElide = Qt::ElideNone;
  qreal mShrinkTo = 0;
  // The tooltip is the label's own (the whole of a shortened text).
  bool mOwnTip = false;
};
