#pragma once

#include "framework/SerialPort.h"
#include "framework/gui/PopupMenu.h"

// A popup menu of the system's serial ports, one row per port in the
// system's order: the port's name (or "Port #" and its index when the name
// is blank) with the port object as the row's tag. It lists the ports when
// it opens, with no row selected. Only SelectedName lets failures through;
// the others stop quietly where a failure meets them.
class SerialPortPopupKX : public PopupMenu {
  Q_OBJECT
public:
  using PopupMenu::PopupMenu;

  void Event_Open() override;
  // Lists the ports anew; with restoreSelection the port selected before is
  // selected again by name, otherwise no row is selected.
  void LoadPorts(bool restoreSelection);
  // The port of the selected row; none when no row is selected.
  SerialPortRef SelectedPort() const;
  // Selects the first row whose text equals the name (letter case ignored),
  // else the fallback row when it is a row, else leaves the selection alone.
  void SelectPortByName(const QString& name, qint64 fallbackIndex);
  // The same by the port object itself.
  void SelectPortByPort(const SerialPortRef& port, qint64 fallbackIndex);
  // The text of the selected row; empty when none is selected.
  QString SelectedName() const;

private:
  template <typename Matches>
  void SelectFirst(Matches matches, qint64 fallbackIndex);
};
