#pragma once

#include "reports/clsBlockChartEntry.h"
#include "reports/clsReportFont.h"
#include "reports/iReportDrawObject.h"

#include <vector>

// A single stacked column: one block per entry from the top, each as tall
// as its share of the height, with a key on its left listing each entry's
// swatch, label and value text. From the left: the key (KeyWidth), the
// value column (KeyValueWidth), a gap (KeyPad) and the column (GraphWidth),
// all in points, scaled by the report's ScalingFactor when drawn.
class clsBlockChart : public iReportDrawObject {
public:
  std::vector<clsBlockChartEntryRef> Entries;
  qint64 KeyWidth = 0;
  qint64 KeyPad = 0;
  qint64 GraphWidth = 0;
  qint64 KeyValueWidth = 0;
  // The height the last Draw received, in drawing units.
  qint64 GraphHeight = 0;

  // A clone, or none when no font is set; writing keeps a clone and raises
  // the nil-object error for none.
  clsReportFontRef LabelFont() const;
  void SetLabelFont(const clsReportFontRef& font);

  // Draws nothing in a width narrower than key, gap and column together (the
  // value column is not counted). A key that does not fit the height lists
  // only the entries that fit; the column shows every block.
  void Draw(AbstractGraphics& g, clsReport* report, qint64 left, qint64 top, qint64 width, qint64 height) override;

  qint64 GetGraphWidth() const { return GraphWidth * mScalingFactor; }
  qint64 GetGraphHeight() const { return GraphHeight * mScalingFactor; }
  qint64 GetKeyPad() const { return KeyPad * mScalingFactor; }
  qint64 GetKeyWidth() const { return KeyWidth * mScalingFactor; }
  qint64 GetKeyValueWidth() const { return KeyValueWidth * mScalingFactor; }
  // The gap between a swatch and its label.
  qint64 GetBlockPad() const { return 12 * mScalingFactor; }

private:
  void UseFont(const clsReportFontRef& font, AbstractGraphics& g, clsReport* report, bool withColour) const;
  void DrawKey(AbstractGraphics& g, clsReport* report, qint64 left, qint64 top, qint64 width, qint64 height);
  void DrawGraph(AbstractGraphics& g, clsReport* report, qint64 left, qint64 top, qint64 width, qint64 height);

  clsReportFontRef mLabelFont;
  qint64 mScalingFactor = 1;
};
