#include "framework/gui/Control.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QVariant>

namespace {

const char* const kLocksProperty = "alimoraLocks";

// Remembers the size at which a container last laid out its controls.
class AnchorTracker : public QObject {
public:
  explicit AnchorTracker(QWidget* container) : QObject(container), mLastSize(container->size()) {
    container->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent()) return false;
    if (event->type() == QEvent::Resize) Anchors::Update(static_cast<QWidget*>(watched));
    // Shown at the size it had all along: that is its size.
    if (event->type() == QEvent::Show) MeasurePending(static_cast<QWidget*>(watched)->size());
    return false;
  }

  // Takes the size the container has now as the one that controls placed
  // before it had a size of its own were laid out for.
  void MeasurePending(const QSize& size) {
    for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
      if (entry->mMeasured) continue;
      entry->mBase = size;
      entry->mMeasured = true;
    }
  }

  // Where a control was put and against which container size: its place
  // follows from these, so a size limit met on the way down is not carried
  // back up. A control moved by code since is measured afresh. A control
  // placed while its container had no size of its own yet (a window before
  // its layout sizes it, a container laying out its own controls as it is
  // made) is measured against the first size the container gets, or the
  // size it is shown at.
  struct Entry {
    QRect mDesign;
    QSize mBase;
    QRect mApplied;
    bool mMeasured = true;
  };

  QSize mLastSize;
  QHash<const QWidget*, Entry> mEntries;
};

AnchorTracker* TrackerOf(QWidget* container) {
  for (QObject* child : container->children()) {
    if (auto* tracker = dynamic_cast<AnchorTracker*>(child)) return tracker;
  }
  return nullptr;
}

}  // namespace

iControlOpen::~iControlOpen() = default;
iControlClose::~iControlClose() = default;

namespace Anchors {

void Place(QWidget* control, int left, int top, int width, int height, Locks locks) {
  QWidget* container = control->parentWidget();
  AnchorTracker* tracker = nullptr;
  if (container != nullptr) {
    // Bring the container's other controls up to its present size first, so
    // that every control is measured against the same size.
    control->setProperty(kLocksProperty, QVariant());
    tracker = TrackerOf(container);
    if (tracker == nullptr) tracker = new AnchorTracker(container);
    Update(container);
  }
  control->setGeometry(left, top, width, height);
  control->setProperty(kLocksProperty, locks.toInt());
  if (tracker == nullptr) return;
  const bool known = tracker->mEntries.contains(control);
  const bool sized = container->testAttribute(Qt::WA_Resized) || container->isVisible();
  tracker->mEntries.insert(control, {control->geometry(), container->size(), control->geometry(), sized});
  if (!known) {
    QObject::connect(control, &QObject::destroyed, tracker, [tracker, control] { tracker->mEntries.remove(control); });
  }
}

Locks GetLocks(const QWidget* control) {
  const QVariant value = control->property(kLocksProperty);
  if (!value.isValid()) return LeftTop;
  return Locks::fromInt(value.toInt());
}

void SetLocks(QWidget* control, Locks locks) {
  control->setProperty(kLocksProperty, locks.toInt());
  // The new locks keep the distances the control has now.
  QWidget* container = control->parentWidget();
  AnchorTracker* tracker = container != nullptr ? TrackerOf(container) : nullptr;
  if (tracker != nullptr && tracker->mEntries.contains(control)) {
    AnchorTracker::Entry& entry = tracker->mEntries[control];
    entry = {control->geometry(), tracker->mLastSize, control->geometry(), entry.mMeasured};
  }
}

void Update(QWidget* container) {
  AnchorTracker* tracker = TrackerOf(container);
  if (tracker == nullptr) return;
  const QSize size = container->size();
  const QSize before = tracker->mLastSize;
  tracker->mLastSize = size;
  if (size == before) return;
  for (QObject* child : container->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control->isWindow() || !control->property(kLocksProperty).isValid()) continue;
    auto entry = tracker->mEntries.find(control);
    if (entry == tracker->mEntries.end()) {
      entry = tracker->mEntries.insert(control, {control->geometry(), before, control->geometry()});
      QObject::connect(control, &QObject::destroyed, tracker,
                       [tracker, control] { tracker->mEntries.remove(control); });
    } else if (!entry->mMeasured) {
      *entry = {control->geometry(), size, control->geometry(), true};
      continue;
    } else if (entry->mApplied != control->geometry()) {
      *entry = {control->geometry(), before, control->geometry()};
    }
    const int dw = size.width() - entry->mBase.width();
    const int dh = size.height() - entry->mBase.height();
    const Locks locks = GetLocks(control);
    QRect r = entry->mDesign;
    if (locks.testFlag(Lock::Right)) {
      if (locks.testFlag(Lock::Left))
        r.setWidth(r.width() + dw);
      else
        r.moveLeft(r.left() + dw);
    }
    if (locks.testFlag(Lock::Bottom)) {
      if (locks.testFlag(Lock::Top))
        r.setHeight(r.height() + dh);
      else
        r.moveTop(r.top() + dh);
    }
    if (r.width() < 0) r.setWidth(0);
    if (r.height() < 0) r.setHeight(0);
    if (r != control->geometry()) {
      control->setGeometry(r);
      Update(control);
    }
    entry->mApplied = control->geometry();
  }
}

}  // namespace Anchors
