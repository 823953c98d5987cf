#include "framework/gui/ProgramStyle.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStyle>
#include <cstdlib>

namespace {

bool ImagePluginMapped() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("imageformats/");
}

}  // namespace

// The extension icons look as Qt's own, in every size and mode; the other
// icons are the platform style's.
TEST(ProgramStyle, StandardIconsAreTheStylesOwn) {
  ProgramStyle style;
  QStyle* platform = QApplication::style();
  for (QStyle::StandardPixmap icon : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                      QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning}) {
    SCOPED_TRACE(int(icon));
    const QIcon mine = style.standardIcon(icon);
    const QIcon qts = platform->standardIcon(icon);
    ASSERT_FALSE(mine.isNull());
    EXPECT_EQ(mine.availableSizes(), qts.availableSizes());
    for (int size : {8, 16, 24, 32, 48}) {
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        EXPECT_EQ(mine.pixmap(QSize(size, size), mode).toImage(), qts.pixmap(QSize(size, size), mode).toImage())
            << size << " " << int(mode);
      }
    }
  }
}

// A menu bar, which every start makes, loads no image plugin: checked in a
// process of its own, where nothing has loaded one before.
TEST(ProgramStyle, AMenuBarLoadsNoImagePlugin) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (ImagePluginMapped()) std::_Exit(2);
        QApplication::setStyle(new ProgramStyle);
        QMenuBar bar;
        bar.addMenu(QStringLiteral("File"));
        std::_Exit(ImagePluginMapped() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}
