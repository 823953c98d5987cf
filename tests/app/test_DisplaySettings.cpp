#include "StartupFixture.h"

#include "app/basMain.h"
#include "core/clsRegistry.h"

namespace {

const char* const kNames[] = {"DisplayOptionsGeneral", "DisplayOptionsDate", "DisplayOptionsEnergy",
                              "DisplayOptionsFoodDisplay", "DisplayOptionsTanita"};

std::vector<qint64> Settings(const clsAppManager& manager) {
  return {qint64(manager.UnitType()), qint64(manager.DateType()), qint64(manager.EnergyType()),
          qint64(manager.FoodDisplayType()), qint64(manager.TanitaType())};
}

}  // namespace

TEST_F(StartupTest, DisplaySettingsAreAllReadOrAllZero) {
  CopyTemplate(DataPath());
  const struct {
    std::vector<QVariant> stored;  // by name; an invalid variant leaves the value out
    std::vector<qint64> expected;
  } cases[] = {
      {{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, {0, 0, 0, 0, 0}},
      {{1, 3, 1, 1, QVariant()}, {0, 0, 0, 0, 0}},
      {{1, 0, 1, 0, 0}, {1, 0, 1, 0, 0}},
      {{1, 7, 0, 1, 1}, {1, 7, 0, 1, 1}},
      {{1, 1, 1, 1, QStringLiteral("on")}, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    clsRegistry store;
    store.SetPreference("FirstRunComplete", true);
    for (size_t i = 0; i < 5; ++i) {
      if (c.stored[i].isValid()) store.SetPreference(kNames[i], c.stored[i]);
    }
    store.StorePreferences();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Settings(*mManager), c.expected);
    Stop();
  }
}

TEST_F(StartupTest, SavedDisplaySettingsComeBackAtTheNextStart) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Settings(*mManager), std::vector<qint64>(5, 0));
  mManager->UnitType(basMain::UnitTypeEnum::Metric);
  mManager->EnergyType(basMain::EnergyTypeEnum::Kilojoules);
  mManager->FoodDisplayType(basMain::FoodDisplayTypeEnum::Grams);
  mManager->TanitaType(basMain::TanitaTypeEnum::On);
  // Setting changes memory only.
  EXPECT_FALSE(basMain::Registry().GetPreference("DisplayOptionsGeneral").isValid());
  mManager->SaveDisplayOptions();
  EXPECT_EQ(basMain::Registry().GetPreference("DisplayOptionsDate"), QVariant(qlonglong(0)));
  Stop();

  ASSERT_TRUE(Start());
  EXPECT_EQ(Settings(*mManager), std::vector<qint64>({1, 0, 1, 1, 1}));
}
