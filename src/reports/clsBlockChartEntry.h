#pragma once

#include <QColor>
#include <QString>
#include <memory>

// One block of a block chart: its colour, its label in the key, its share of
// the column (1.0 the whole column) and the value text the key shows.
class clsBlockChartEntry {
public:
  QString Name;
  QColor BlockColor = Qt::black;
  double dblValue = 0;
  QString strValue;

  // Takes the share and shows it as a whole percentage followed by the
  // suffix (0.69 with "%" reads "69%").
  void ValueAsPercent(const QString& suffix, double value);
};

using clsBlockChartEntryRef = std::shared_ptr<clsBlockChartEntry>;
