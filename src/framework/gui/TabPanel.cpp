#include "framework/gui/TabPanel.h"

#include "framework/gui/Control.h"

#include <QStackedWidget>
#include <QTabBar>

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), mTabs(new QTabBar(this)), mPages(new QStackedWidget(this)) {
  mTabs->setObjectName(QStringLiteral("qt_tabbar"));
  mTabs->setDrawBase(false);
  mTabs->setExpanding(false);
  mPages->setFrameShape(QFrame::StyledPanel);
  // The tabs take the keyboard focus for the panel.
  setFocusPolicy(Qt::TabFocus);
  setFocusProxy(mTabs);
  connect(mTabs, &QTabBar::currentChanged, this, [this](int index) {
    mPages->setCurrentIndex(index);
    emit Change();
  });
  Arrange();
}

void TabPanel::AppendTab(const QString& caption) {
  auto* page = new QWidget(mPages);
  page->setObjectName(QStringLiteral("page") + QString::number(mPages->count()));
  mPages->addWidget(page);
  // The first tab selects itself; the page must be there before it does.
  mTabs->addTab(caption);
  Arrange();
}

qint64 TabPanel::PanelCount() const { return mTabs->count(); }

QWidget* TabPanel::Page(qint64 index) const {
  return index >= 0 && index < mPages->count() ? mPages->widget(int(index)) : nullptr;
}

QString TabPanel::Caption(qint64 index) const { return mTabs->tabText(int(index)); }

qint64 TabPanel::Value() const { return mTabs->currentIndex(); }

void TabPanel::SetValue(qint64 index) {
  if (index < 0 || index >= mTabs->count()) return;
  mTabs->setCurrentIndex(int(index));
}

QPoint TabPanel::PageOrigin() const { return mPages->geometry().topLeft(); }

void TabPanel::resizeEvent(QResizeEvent*) { Arrange(); }

void TabPanel::Arrange() {
  const int tabHeight = mTabs->sizeHint().height();
  mTabs->setGeometry(8, 0, qMax(0, width() - 16), tabHeight);
  mPages->setGeometry(0, tabHeight - 1, width(), qMax(0, height() - tabHeight + 1));
  // A hidden page hears of its new size only when shown; its controls
  // follow the size at once all the same.
  for (int i = 0; i < mPages->count(); ++i) {
    mPages->widget(i)->setGeometry(mPages->contentsRect());
    Anchors::Update(mPages->widget(i));
  }
}

void PlaceOnPage(QWidget* control, const TabPanel* panel, int left, int top, int width, int height, Locks locks) {
  const QWidget* page = control->parentWidget();
  const QPoint origin = panel->pos() + panel->PageOrigin() + (page != nullptr ? page->pos() : QPoint());
  Anchors::Place(control, left - origin.x(), top - origin.y(), width, height, locks);
}
