#pragma once

#include <QLabel>

// The framework's label: one line or a block of text that the user cannot edit.
class Label : public QLabel {
  Q_OBJECT
public:
  explicit Label(QWidget* parent = nullptr);

  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }

  // How a one-line text wider than the label is shortened: Qt::ElideNone
  // (the default) draws it whole, cut at the label's edges; the other modes
  // put an ellipsis in place of what does not fit. Text keeps the whole
  // text either way.
  Qt::TextElideMode Elide() const { return mElide; }
  void SetElide(Qt::TextElideMode mode);
  // The text as the label draws it at its present width.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Qt::TextElideMode mElide = Qt::ElideNone;
};
