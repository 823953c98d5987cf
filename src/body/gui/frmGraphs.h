#pragma once

#include "framework/NullableDate.h"
#include "framework/gui/Window.h"

#include <QList>
#include <memory>

class CheckBox;
class ChartCanvas;
class PictureButton;
class PushButton;
class clsLineChart;
class iGraphDataServer;

// The progress graph: one client's dated body records as a line chart
// between two dates, a box per series to show or hide it, Close and Print.
// It keeps the data and the client's name it was given; every graph
// request opens a window of its own.
class frmGraphs : public Window {
  Q_OBJECT
public:
  frmGraphs();
  ~frmGraphs() override;

  // The data, the days charted (from the start of the first to the end of
  // the last) and the name the print shows ("Last, First"); builds the
  // first chart.
  void SetupGraph(std::shared_ptr<iGraphDataServer> server, const NullableDate& startDate, const NullableDate& endDate,
                  const QString& clientName);

  CheckBox* chkOption(qint64 index) const;
  PushButton* cmdClose() const { return mcmdClose; }
  PictureButton* cmdPrint() const { return mcmdPrint; }
  ChartCanvas* vspGraphCanvas() const { return mvspGraphCanvas; }
  const clsLineChart& Chart() const { return *mvspGraph; }
  NullableDate GraphMinDate() const { return mdteGraphMinDate; }
  NullableDate GraphMaxDate() const { return mdteGraphMaxDate; }

  void chkOption_Action();
  void cmdClose_Action();
  // Prints the graph through the print dialog; a failure is shown.
  void cmdPrint_Action();
  // The one-page report cmdPrint prints.
  void MakeReport(class clsReport& report) const;

protected:
  void Event_Open() override;

private:
  // Rebuilds the chart from the ticked boxes and repaints; a failure is
  // shown, the chart keeping what was built.
  void BuildGraph();

  std::unique_ptr<clsLineChart> mvspGraph;
  std::shared_ptr<iGraphDataServer> mobjGraphData;
  NullableDate mdteGraphMinDate;
  NullableDate mdteGraphMaxDate;
  QString mClientName;
  bool mbolWindowSetup = false;
  QList<CheckBox*> mchkOption;
  PushButton* mcmdClose = nullptr;
  ChartCanvas* mvspGraphCanvas = nullptr;
  PictureButton* mcmdPrint = nullptr;
};
