#pragma once

#include "framework/gui/Control.h"

#include <QPoint>
#include <QWidget>

class QStackedWidget;
class QTabBar;

// The framework's tab panel: a row of tabs over a framed area that shows one
// page at a time. Value is the shown page (0 the first); its Change event
// is the Change signal, raised whether the user or code switched the page.
//
// Layouts place the controls of a page in the coordinates of the panel's
// container; PlaceOnPage translates them into the page.
class TabPanel : public QWidget {
  Q_OBJECT
public:
  explicit TabPanel(QWidget* parent = nullptr);

  // Appends a page with that caption.
  void AppendTab(const QString& caption);
  qint64 PanelCount() const;
  QWidget* Page(qint64 index) const;
  QString Caption(qint64 index) const;

  qint64 Value() const;
  // An index outside the pages changes nothing.
  void SetValue(qint64 index);

  // Where the pages' top left corner lies in the panel.
  QPoint PageOrigin() const;

signals:
  void Change();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void Arrange();

  QTabBar* mTabs;
  QStackedWidget* mPages;
};

// Places a control made on a page of the panel by the bounds the layout
// gives it in the panel's container, and keeps the page's top and left
// edges it locks as the page follows the panel's size.
void PlaceOnPage(QWidget* control, const TabPanel* panel, int left, int top, int width, int height,
                 Locks locks = Anchors::LeftTop);
