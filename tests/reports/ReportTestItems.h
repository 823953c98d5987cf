#pragma once

#include "reports/clsReport.h"
#include "reports/clsReportObject.h"
#include "reports/clsReportPageBreak.h"

#include <QString>
#include <memory>
#include <vector>

// A flow item of a fixed height in points that draws its label condensed
// at the top of its band, in 10-point Helvetica.
class FixedItem : public clsReportObject {
public:
  explicit FixedItem(qint64 height, QString label = {}) : mHeight(height), mLabel(std::move(label)) {}

  void Draw(clsReport& report, qint64 page) override {
    DrawnOn.push_back(page);
    DrawnAt.push_back(report.CurrentTop);
    if (!mLabel.isEmpty()) {
      AbstractGraphics& g = *report.Page;
      g.SetTextFont(QStringLiteral("Helvetica"));
      g.SetTextSize(10 * report.ScalingFactor);
      g.SetBold(false);
      g.SetItalic(false);
      g.SetForeColor(Qt::black);
      g.DrawString(mLabel, report.PrintLeft, report.CurrentTop + g.TextAscent(), report.PrintWidth, true);
    }
    report.CurrentTop += GetReportHeight(report);
  }
  qint64 GetReportHeight(clsReport& report) override { return mHeight * report.ScalingFactor; }

  std::vector<qint64> DrawnOn;
  std::vector<qint64> DrawnAt;

private:
  qint64 mHeight;
  QString mLabel;
};

// A block of equal lines that flows over pages: as many lines as fit on
// each page, at least one on a full page.
class FlowingItem : public clsReportObject {
public:
  FlowingItem(qint64 lines, qint64 lineHeight) : mLines(lines), mLineHeight(lineHeight) {}

  bool IsMultiPageObject() override { return true; }
  qint64 GetReportHeight(clsReport&) override { return mLines * mLineHeight; }
  qint64 PreparePages(clsReport&, qint64 startPage, qint64 pageHeight, qint64& remaining) override {
    mStartPage = startPage;
    LinesOnPage.clear();
    qint64 left = mLines;
    qint64 room = remaining;
    while (true) {
      const qint64 fit = std::min(left, room / mLineHeight);
      LinesOnPage.push_back(fit);
      left -= fit;
      if (left == 0) break;
      room = pageHeight;
    }
    remaining = pageHeight - LinesOnPage.back() * mLineHeight;
    return qint64(LinesOnPage.size());
  }
  void Draw(clsReport& report, qint64 page) override {
    const qint64 index = page - mStartPage;
    if (index < 0 || index >= qint64(LinesOnPage.size())) return;
    DrawnOn.push_back(page);
    report.CurrentTop += LinesOnPage[std::size_t(index)] * mLineHeight;
  }

  std::vector<qint64> DrawnOn;
  std::vector<qint64> LinesOnPage;

private:
  qint64 mLines;
  qint64 mLineHeight;
  qint64 mStartPage = 0;
};

// A line of text in a font of its own, 20 points high.
class TextItem : public clsReportObject {
public:
  TextItem(QString text, QString family, bool bold = false, bool italic = false)
      : mText(std::move(text)), mFamily(std::move(family)), mBold(bold), mItalic(italic) {}

  void Draw(clsReport& report, qint64) override {
    AbstractGraphics& g = *report.Page;
    g.SetTextFont(mFamily);
    g.SetTextSize(12 * report.ScalingFactor);
    g.SetBold(mBold);
    g.SetItalic(mItalic);
    g.SetForeColor(Qt::black);
    g.DrawString(mText, report.PrintLeft, report.CurrentTop + g.TextAscent(), report.PrintWidth, true);
    report.CurrentTop += GetReportHeight(report);
  }
  qint64 GetReportHeight(clsReport& report) override { return 20 * report.ScalingFactor; }

private:
  QString mText;
  QString mFamily;
  bool mBold;
  bool mItalic;
};

// A multi-page item that reports no page at all.
class NoPageItem : public clsReportObject {
public:
  bool IsMultiPageObject() override { return true; }
  qint64 PreparePages(clsReport&, qint64, qint64, qint64&) override { return 0; }
};

// count pages, each with its own line of text ("Text of page 2").
inline std::unique_ptr<clsReport> PagesOfText(int count) {
  auto report = std::make_unique<clsReport>();
  report->MarginTop = report->MarginLeft = 0.5;
  report->MakePage();
  for (int page = 1; page <= count; ++page) {
    if (page > 1) report->AddItem(std::make_shared<clsReportPageBreak>());
    report->AddItem(std::make_shared<FixedItem>(20, QStringLiteral("Text of page %1").arg(page)));
  }
  return report;
}
