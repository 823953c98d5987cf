#pragma once

#include "ui/ProgramStyleScope.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// A vertical scroll bar's thumb as it is painted: how far down its track it
// lies (0 at the top, 1 at the bottom) and how much darker than the track
// around it (the difference of their mean grey, 0 to 255).
struct ScrollThumb {
  double Position = -1;
  double Darker = 0;
};

inline ScrollThumb ThumbOf(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
  const QImage picture = bar->grab().toImage();
  double inside = 0, outside = 0;
  qint64 insideCount = 0, outsideCount = 0;
  for (int y = track.top() + 2; y <= track.bottom() - 2; ++y) {
    for (int x = track.left() + 3; x <= track.right() - 3; ++x) {
      const bool inThumb = y > thumb.top() + 2 && y < thumb.bottom() - 2;
      const bool nearThumb = y >= thumb.top() - 2 && y <= thumb.bottom() + 2;
      const int grey = qGray(picture.pixel(x, y));
      if (inThumb) {
        inside += grey;
        ++insideCount;
      } else if (!nearThumb) {
        outside += grey;
        ++outsideCount;
      }
    }
  }
  ScrollThumb result;
  const int room = track.height() - thumb.height();
  result.Position = room > 0 ? double(thumb.top() - track.top()) / room : 0;
  if (insideCount > 0 && outsideCount > 0) result.Darker = outside / outsideCount - inside / insideCount;
  return result;
}
