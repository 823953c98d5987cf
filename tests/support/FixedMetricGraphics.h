#pragma once

#include "reports/AbstractGraphics.h"

#include <QStringList>
#include <vector>

// A drawing surface with fixed metrics and no target, for layout
// arithmetic. At text size s every character is 0.6 s wide, the ascent is
// 0.8 s and the line height 1.2 s, in whole units (at size 10: 6, 8 and
// 12). It records every drawing call with the state in force, so a test can
// read what was drawn where.
class FixedMetricGraphics : public AbstractGraphics {
public:
  struct Call {
    QString Operation;     // "DrawString", "FillRect", "NextPage" ...
    QString Text;          // the text of a text call
    QList<qint64> Values;  // the call's numbers in order (points as given)
    QColor Color;
    QString Font;
    qint64 Size = 0;
    bool Bold = false;
    bool Italic = false;
    qint64 Pen = 1;
  };

  explicit FixedMetricGraphics(qint64 width = 612, qint64 height = 792) : mWidth(width), mHeight(height) {}

  std::vector<Call> Calls;
  // Pages begun: 1, plus one per NextPage.
  qint64 Pages = 1;

  // The texts of the text calls, in order.
  QStringList Texts() const;
  // The calls of one operation, in order.
  std::vector<Call> CallsOf(const QString& operation) const;

  void ClearRect(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void DrawLine(qint64 x1, qint64 y1, qint64 x2, qint64 y2) override;
  void DrawOval(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void DrawRect(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void DrawRoundRect(qint64 x, qint64 y, qint64 width, qint64 height, qint64 arcWidth, qint64 arcHeight) override;
  void FillOval(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void FillRect(qint64 x, qint64 y, qint64 width, qint64 height) override;
  void FillRoundRect(qint64 x, qint64 y, qint64 width, qint64 height, qint64 arcWidth, qint64 arcHeight) override;
  void DrawPolygon(const QList<qint64>& points) override;
  void FillPolygon(const QList<qint64>& points) override;
  void DrawPolygon(const QList<double>& points) override;
  void DrawPolygon(const QList<float>& points) override;
  void FillPolygon(const QList<double>& points) override;
  void FillPolygon(const QList<float>& points) override;
  void DrawPicture(const PictureRef& picture, qint64 x, qint64 y, qint64 width, qint64 height, qint64 sourceX,
                   qint64 sourceY, qint64 sourceWidth, qint64 sourceHeight) override;
  void DrawString(const QString& text, qint64 x, qint64 y, qint64 wrapWidth, bool condense) override;
  void DrawTextAligned(const QString& text, qint64 x, qint64 top, qint64 width, qint64 align) override;
  // Lines of the word wrap (one per hard line unwrapped) times TextHeight.
  qint64 StringHeight(const QString& text, qint64 wrapWidth) override;
  double StringWidth(const QString& text) override;
  qint64 TextAscent() override;
  qint64 TextHeight() override;
  void NextPage() override;
  qint64 Width() override { return mWidth; }
  qint64 Height() override { return mHeight; }
  QColor ForeColor() override { return mForeColor; }
  void SetForeColor(const QColor& color) override { mForeColor = color; }
  QString TextFont() override { return mTextFont; }
  void SetTextFont(const QString& name) override { mTextFont = name; }
  qint64 TextSize() override { return mTextSize; }
  void SetTextSize(qint64 size) override { mTextSize = size; }
  bool Bold() override { return mBold; }
  void SetBold(bool bold) override { mBold = bold; }
  bool Italic() override { return mItalic; }
  void SetItalic(bool italic) override { mItalic = italic; }
  bool Underline() override { return mUnderline; }
  void SetUnderline(bool underline) override { mUnderline = underline; }
  qint64 PenWidth() override { return mPenWidth; }
  void SetPenWidth(qint64 width) override { mPenWidth = width; }
  qint64 PenHeight() override { return mPenHeight; }
  void SetPenHeight(qint64 height) override { mPenHeight = height; }
  void SetTextUnit(qint64 unit) override { mTextUnit = unit; }

private:
  void Record(const QString& operation, const QString& text, QList<qint64> values);

  qint64 mWidth;
  qint64 mHeight;
  QColor mForeColor = Qt::black;
  QString mTextFont = QStringLiteral("System");
  qint64 mTextSize = 10;
  bool mBold = false;
  bool mItalic = false;
  bool mUnderline = false;
  qint64 mPenWidth = 1;
  qint64 mPenHeight = 1;
  qint64 mTextUnit = 0;
};
