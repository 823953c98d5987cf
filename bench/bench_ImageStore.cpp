// The picture store at start: the library's Images folder taken in, then
// the four pictures of the start window asked for, as the program starts;
// against the same store with every picture of the folder read, as a
// start did when it decoded the whole folder. Run from a Release build.
#include "core/cImageServer.h"

#include <benchmark/benchmark.h>
#include <QDir>

namespace {

const QString& ImagesFolder() {
  static const QString folder = QStringLiteral(ALIMORA_SOURCE_DIR "/library/Images");
  return folder;
}

class Store : public cImageServer {
public:
  using cImageServer::Names;
};

void Start(benchmark::State& state, bool everyPicture) {
  if (!QDir(ImagesFolder()).exists()) {
    state.SkipWithError("no Images folder");
    return;
  }
  for (auto _ : state) {
    Store store;
    store.LoadImages(FolderItem(ImagesFolder()));
    if (everyPicture) {
      for (const QString& name : store.Names) benchmark::DoNotOptimize(store.GetImage(name, false));
    }
    for (const char* name : {"new_user", "meal_screen", "open_user", "Delete"}) {
      benchmark::DoNotOptimize(store.GetImageCloneAsSet(QString::fromLatin1(name), true, 1, false));
    }
    state.counters["pictures"] = double(store.Names.size());
  }
}

void BM_ImageStoreAtStart(benchmark::State& state) { Start(state, false); }
BENCHMARK(BM_ImageStoreAtStart)->Unit(benchmark::kMillisecond);

void BM_ImageStoreReadingEveryPicture(benchmark::State& state) { Start(state, true); }
BENCHMARK(BM_ImageStoreReadingEveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace
